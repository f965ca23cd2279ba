/*
 * Drives the game by the names of its widgets and checks what one press of Escape takes away and
 * what it leaves standing. A test opens its layers in order, presses Back and then looks at the
 * same names again, so every check rests on the layers that the step before it left. Panels that
 * are asked for their own active flag are fetched as objects from the dispatcher or singleton that
 * holds them. Most tests share a phone fixture; the one that compares both forms builds its own
 * driver.
 */
#include "audio/AudioManager.h"
#include "core/events/UIEventDispatcher.h"
#include "economy/daily_stage/DailyStagePanel.h"
#include "editor/state/EditAction.h"
#include "engine/input/Input.h"
#include "engine/input/OpenUrl.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/files/LevelRecords.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/details/LevelInfoPanel.h"
#include "screens/results/CheckpointCompetePanel.h"
#include "shell/game/GameSetting.h"
#include "shell/ui/AlertSetting.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "support/GameDriver.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

#include <fmt/format.h>

namespace Script {
namespace {

/// The phone's back key, which Escape stands for: it closes the layer in front, and only that one, as the
/// layer's own button does.
class BackKey : public testing::Test {
protected:
    // Waiting for the guest button means that a test's first click, or its guest login, finds the
    // login screen up.
    BackKey() : game(app::Options{.form = engine::Form::Phone}) { game.WaitFor("GuestLoginBtn"); }

    /// Presses Back and lets the frame after it run, in which a stray quit question would come up.
    void Back() {
        game.Press(engine::Key::Escape);
        game.Frames(3);
    }
    /// Back closes the top layer, and what lay under it stays.
    void ExpectBackCloses(std::string_view top, std::string_view under) {
        // Both checks are EXPECT, so a failure is recorded and the later steps of the test still
        // run.
        Back();
        EXPECT_FALSE(game.IsShown(top)) << "Back closes " << top;
        EXPECT_TRUE(game.IsShown(under)) << "and leaves " << under;
    }
    // Comparing this number before and after a step catches a panel left open or lost that no
    // check by name asks about.
    int Shown() const { return RequireModule<UIModule>().GetPanelController()->ShownCount(); }

    // GoogleTest builds a new fixture object for each test, so each one starts a game of its own.
    GameDriver game;
};

TEST_F(BackKey, ClosesMessageBoxesOneAtATimeAndAsksToQuitOnlyFromTheMenu) {
    game.Click("userAgreementLinkBtn");
    game.WaitFor("Alert/ReturnBtn");
    ExpectBackCloses("Alert", "GuestLoginBtn");

    game.EnterAsGuest();
    game.Run(1);
    // The count is taken before the quit question comes up, so that the menu can be compared with
    // it once the question is gone.
    const int menu = Shown();
    Back();
    // This has to be an ASSERT: without a question in front, the next Back would have nothing to
    // answer and the checks below would mean nothing.
    ASSERT_TRUE(game.IsShown("Alert/OkBtn")) << "Back on the menu asks whether to quit";
    Back();
    EXPECT_FALSE(game.IsShown("Alert")) << "and Back answers no";
    EXPECT_EQ(Shown(), menu);
}

TEST_F(BackKey, ClosesTheRewardsOfAMailBeforeTheMail) {
    game.EnterAsGuest();
    game.Click("MailBtn");
    game.WaitFor("MailPanel/Mail2");
    game.Click("Mail2");
    game.Click("GetRewardBtn");
    game.WaitFor("ShowView");
    ExpectBackCloses("ShowView", "MailPanel");
    Back();
    EXPECT_FALSE(game.IsShown("MailPanel"));
    // The rewards view went with the first Back. The mail is opened a second time to see that a
    // fresh opening does not bring the view up again.
    game.Click("MailBtn");
    game.WaitFor("MailPanel/Mail1");
    EXPECT_FALSE(game.IsShown("ShowView")) << "the rewards that were taken do not come back";
}

TEST_F(BackKey, ClosesABubbleOfTheCreatorDialogBeforeTheDialog) {
    game.EnterAsGuest();
    game.OpenOwnLevels();
    game.Click("ProducerBtn");
    game.WaitFor("ProducerLevelPanel");
    game.Click("ADTog");
    game.Click("AdView/TipsBtn");
    // Three presses take off three layers, the bubble, the dialog and the level list, and each
    // call names the next one down as what must remain.
    ExpectBackCloses("AdView/TipsObj", "ProducerLevelPanel");
    ExpectBackCloses("ProducerLevelPanel", "LevelFileList");
    ExpectBackCloses("LevelFileList", "StartGamePanel");
    // The last press ended on the menu, where one more would ask about quitting; no question may
    // have come up early.
    EXPECT_FALSE(game.IsShown("Alert"));
}

TEST_F(BackKey, ClosesTheShareDialogBeforeTheLevelDetails) {
    game.EnterAsGuest();
    // The level is posted before the online levels are opened, so that the player's uploaded tab
    // has an item to click.
    PostLevel(game, "Heron Hop");
    ClickWhenAnswered(game, "LevelLibBtn");
    ClickWhenAnswered(game, "MineTab");
    ClickWhenAnswered(game, "UploadedTab");
    ClickWhenAnswered(game, "ItemBtn");
    // The object is held from here on, so that later checks ask this same panel for its own active
    // flag instead of looking it up by name.
    const Ref<SceneObject> details = UIEventDispatcher::GetInstance()->GetPanel<LevelInfoPanel>()->Owner();
    ClickWhenAnswered(game, "shareBtn");
    game.WaitFor("SharePanel");
    Back();
    EXPECT_FALSE(game.IsShown("SharePanel"));
    // The next Back is meant for the details. Had they closed together with the share dialog, it
    // would act on the online levels instead.
    ASSERT_TRUE(details->IsActiveSelf());
    Back();
    EXPECT_FALSE(details->IsActiveSelf());
    EXPECT_TRUE(RemoteLevelList::Get().Owner()->IsActiveSelf());

    // A level's share brings nothing: the dialog thanks for it, with no empty place for a reward.
    ClickWhenAnswered(game, "ItemBtn");
    ClickWhenAnswered(game, "shareBtn");
    ClickWhenAnswered(game, "ShareItem0");
    game.WaitFor("ShareRewardPanel/CloseBtn");
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_share_level_thanks_phone.png"));
    EXPECT_EQ(game.Find("ShareRewardPanel/Title")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::Translate("share_reward_title"));
    // Screen y grows upwards, so a rectangle's y is its lower edge and Max().y its upper one.
    const auto bottom = [&](std::string_view path) {
        return engine::RectTransform::Of(*game.Find(path))->ScreenRect().y;
    };
    const auto top = [&](std::string_view path) {
        return engine::RectTransform::Of(*game.Find(path))->ScreenRect().Max().y;
    };
    ASSERT_TRUE(game.IsShown("ShareRewardPanel/ThanksText")) << "the thanks have a body";
    EXPECT_FALSE(game.IsShown("ShareRewardPanel/RewardGo"));
    EXPECT_EQ(game.Find("ShareRewardPanel/ThanksText")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::Translate("share_thanks_text"));
    // Each difference is the gap between a part and the one below it. If the rule's lower edge is
    // at 500 and the text's upper edge at 430, the gap is 70 and passes; a space kept for a
    // missing reward would push it past 100.
    EXPECT_LT(bottom("ShareRewardPanel/Rule") - top("ShareRewardPanel/ThanksText"), 100);
    EXPECT_LT(bottom("ShareRewardPanel/ThanksText") - top("ShareRewardPanel/CloseBtn"), 100);
    Back();
    EXPECT_FALSE(game.IsShown("ShareRewardPanel"));
    ASSERT_TRUE(game.IsShown("SharePanel")) << "the thanks close, the share stays for another";
    // This is the second Back since the thanks came up: the first closed the thanks, this one the
    // share dialog, and the details must outlast both.
    Back();
    EXPECT_FALSE(game.IsShown("SharePanel"));
    EXPECT_TRUE(details->IsActiveSelf());
}

TEST_F(BackKey, InThePhoneEditorFoldsMoreAndThenDoesWhatTheBackButtonDoes) {
    game.EnterAsGuest().CreateLevel("Run");
    game.Click("UnfoldBtn/toggle");
    ASSERT_TRUE(game.IsShown("UnfoldBtn/parent"));
    Back();
    EXPECT_FALSE(game.IsShown("UnfoldBtn/parent"));
    EXPECT_FALSE(game.IsShown("SettingPanel")) << "Back does not open the settings behind More";

    // Placing a block makes the level differ from what is saved, which turns the next Back from a
    // plain leaving into a question.
    game.PickSource("stone_block").ClickCell({4, 3});
    Back();
    ASSERT_TRUE(game.IsShown("Alert/DangerBtn"))
        << "the unsaved change is asked about, as the Back button asks";
    Back();
    EXPECT_FALSE(game.IsShown("Alert"));
    EXPECT_TRUE(game.IsShown("SaveLevelBtn")) << "and Back answers no";
    // The same question is now raised by the button, to show that key and button lead to the same
    // place. DangerBtn then confirms and the editor gives way to the level list.
    game.Click("ReturnBtn");
    ASSERT_TRUE(game.IsShown("Alert/DangerBtn"));
    game.Click("Alert/DangerBtn");
    game.WaitFor("LevelFileList");
}

TEST_F(BackKey, LetsGoOfWhatIsSelectedBeforeItLeavesTheEditor) {
    game.EnterAsGuest().CreateLevel("Run");
    game.PickSource("stone_block").ClickCell({4, 3}).ClickCell({5, 3});
    // After this second pick of the same source, a tap on an occupied cell has to select what is
    // there, which the first assertion in the loop confirms.
    game.PickSource("stone_block");
    // Two ways to select, run through the same checks. The frame goes from {3, 5} to {6, 2}, so it
    // spans columns 3 to 6 and rows 2 to 5 and takes in both blocks, at {4, 3} and {5, 3}.
    const struct {
        std::string_view how;
        std::function<void()> select;
    } selections[] = {{"a tap", [&] { game.ClickCell({4, 3}); }},
                      {"a frame", [&] { game.DragCells({3, 5}, {6, 2}); }}};
    for (const auto& [how, select] : selections) {
        select();
        // Something must be selected first, since with an empty selection Back moves on to leaving
        // the editor and the question would come up.
        ASSERT_FALSE(EditAction::GetSelectObjects().empty()) << how;
        Back();
        EXPECT_TRUE(EditAction::GetSelectObjects().empty()) << how;
        EXPECT_FALSE(game.IsShown("Alert")) << "Back lets go of what " << how << " selected, and stays";
        EXPECT_TRUE(game.IsShown("ReturnBtn"));
    }
    // Nothing is selected any more, so the same key now reaches the unsaved blocks.
    Back();
    EXPECT_TRUE(game.IsShown("Alert/DangerBtn"))
        << "then it asks about the unsaved change, as the button does";
}

TEST_F(BackKey, ClosesThePhonePalettesPageMenuAloneAndTheNextEditOpensWithItClosed) {
    game.EnterAsGuest().CreateLevel("Run");
    game.Click("MobileSourceListPanel/unfoldToggle");
    ASSERT_TRUE(game.IsShown("MobileSourceListPanel/toggleListParent"));
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_page_menu_phone.png"));
    ExpectBackCloses("MobileSourceListPanel/toggleListParent", "ReturnBtn");
    EXPECT_FALSE(game.IsShown("Alert"));

    // The menu is left open on purpose while the editor is closed by its button. Nothing was
    // changed in the level, so the list follows without a question.
    game.Click("MobileSourceListPanel/unfoldToggle");
    game.Click("ReturnBtn");
    game.WaitFor("LevelFileList");
    game.EditLevel("Run");
    EXPECT_FALSE(game.IsShown("MobileSourceListPanel/toggleListParent"))
        << "the next edit opens with it closed";
}

TEST_F(BackKey, TheDesktopVersionsLinkSaysWhatItStandsForAndOpensItsPageOnRequest) {
    game.EnterAsGuest();
    game.OpenOwnLevels();
    game.Click("pcDownloadObj");
    game.WaitForText(engine::Localization::Translate("level_list_desktop_about"));
    Back();
    EXPECT_FALSE(game.IsShown("Alert"));
    // Back must not count as consent, so no page may have been opened by now.
    EXPECT_EQ(engine::LastOpenedUrl(), "");
    game.Click("pcDownloadObj");
    // In this dialog ReturnBtn is the button that opens the page, so Back and this button have
    // different effects here.
    game.Click("Alert/ReturnBtn");
    // Only the end of the address is compared, which leaves the host in front of it free.
    EXPECT_THAT(engine::LastOpenedUrl(), testing::EndsWith("/hm/web/download"));
}

TEST_F(BackKey, GoesThroughTheDailyStagesRewardAsATapDoesBeforeClosingTheStages) {
    game.EnterAsGuest();
    game.Click("DailyStageBtn");
    game.WaitFor("DailyStagePanel");
    // The view is fetched before it is shown, so the search has to take in all children and not
    // just the active ones.
    const auto view =
        game.Find("DailyStagePanel")->GetComponentInChildren<DailyStageRewardView>(engine::Among::All);
    // The reward is put up directly, so the test does not depend on a stage having been finished.
    view->Show(200, 0, 0, 0);
    // One press may only move the reward on a step, so up to four are allowed and the loop stops
    // once the view is gone. If four do not suffice, the check after the loop fails instead of the
    // test hanging.
    for (int taps = 0; taps < 4 && view->Owner()->IsActiveSelf(); ++taps) {
        // Pressing only when the animation is over makes each press meet a view at rest.
        game.WaitUntil("the reward stands still", [&] { return !view->IsAnimating(); });
        Back();
        // None of the presses may reach through the reward and close the stages beneath.
        ASSERT_TRUE(game.IsShown("DailyStagePanel"));
    }
    EXPECT_FALSE(view->Owner()->IsActiveSelf());
    Back();
    EXPECT_FALSE(game.IsShown("DailyStagePanel"));
}

TEST_F(BackKey, AnswersNoToRestoringTheDefaultsAndLeavesTheSettingsOpen) {
    game.EnterAsGuest();
    game.Click("SettingBtn");
    // The volume is moved before it is read, so that restoring the defaults by mistake would show
    // as a difference in the checks below.
    game.Click("musicAdd");
    const float volume = GameSetting::SoundVolume();
    game.Click("defaultBtn");
    // This question is an object of its own, apart from the common one named Alert, which is why
    // both are checked after Back.
    const Ref<SceneObject> question = AlertSetting::GetInstance()->Owner();
    ASSERT_TRUE(question->IsActiveSelf());
    Back();
    EXPECT_FALSE(question->IsActiveSelf());
    EXPECT_TRUE(game.IsShown("MobileGameSettingPanel")) << "the settings beneath stay";
    EXPECT_FALSE(game.IsShown("Alert"));
    EXPECT_FLOAT_EQ(GameSetting::SoundVolume(), volume);
    // Its cross, in the corner where every dialog has one, answers Cancel too.
    game.Click("defaultBtn");
    // Other panels have a CloseBtn too, so the path starts with the question's own name.
    game.Click(fmt::format("{}/CloseBtn", question->Name()));
    EXPECT_FALSE(question->IsActiveSelf());
    EXPECT_FLOAT_EQ(GameSetting::SoundVolume(), volume);
    ExpectBackCloses("MobileGameSettingPanel", "StartGamePanel");
    EXPECT_FALSE(game.IsShown("Alert")) << "no question to quit";
}

TEST_F(BackKey, ClosesTheWelcomeOfANewAccountAndNotTheChoiceOfItsNickname) {
    game.Click("NameLoginBtn");
    game.Click("RegisterBtn");
    game.TypeInto("registerObj/UserText", "grey_heron");
    game.TypeInto("PasswordText", "lantern");
    game.TypeInto("ConfirmText", "lantern");
    game.Click("registerObj/ConfirmBtn");
    game.WaitFor("successObj/ContinueBtn");
    // The login that follows the registration asks for the nickname behind the welcome.
    game.WaitUntil("the nickname is asked for", [&] { return game.IsShown("comfirm"); });
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_back_welcome_phone.png"));
    EXPECT_FALSE(game.IsShown("successObj/CloseBtn")) << "the welcome has one way on, and no cross";
    ExpectBackCloses("successObj", "comfirm");
    // A login is not complete without a nickname; Back leaves the choice up.
    Back();
    EXPECT_TRUE(game.IsShown("comfirm"));
    EXPECT_FALSE(game.IsShown("Alert"));
    // Only accepting the nickname completes the login and leads to the menu.
    game.Click("comfirm");
    game.WaitFor("StartGamePanel");
}

TEST_F(BackKey, LeavesTheResultOfARunAsItsDoneButtonDoes) {
    game.EnterAsGuest();
    LevelDriver::Install(HandMadeLevel{.length = 20});
    // An edit file is stored before the list is opened, so that there is a level to upload.
    LevelDriver::Local().SaveLevelFile(LevelFileName::kEdit, "1", Make<LevelEditData>());
    game.OpenOwnLevels();
    ClickWhenAnswered(game, "uploadBtn");
    // Agreeing to the prompt starts a run of the level, and the test simply waits for its result.
    // The installed level has a length of only 20.
    ClickWhenAnswered(game, "LevelUploadPromptPanel/OkBtn");
    const Ref<CheckpointCompetePanel> result =
        UIEventDispatcher::GetInstance()->GetPanel<CheckpointCompetePanel>();
    game.WaitUntil("the result is shown", [&] { return result->IsActiveAndEnabled(); });
    Back();
    EXPECT_FALSE(result->Owner()->IsActiveSelf());
    EXPECT_FALSE(LevelDriver::Levels().IsLevelStarted) << "the level does not run on behind";
    // Hiding the result is not enough: Back must also lead on to a screen that can be used.
    game.WaitFor("openSelectTag");
    EXPECT_FALSE(game.IsShown("Alert"));
}

TEST_F(BackKey, LeavesTheNameBeingTypedAndClosesItsDialogAtOnce) {
    game.EnterAsGuest().OpenOwnLevels().Click("createLevelBtn");
    game.Click("parkourBtn");
    game.WaitFor("CreateLevelInfoPanel/inputField");
    ASSERT_TRUE(engine::Input::IsEnteringText()) << "the dialog opens with its name being typed";
    // The dialog opened with its field active, so one press ends the typing and closes the dialog.
    // A field that belongs to a screen takes two, as BackKeyInAField shows.
    ExpectBackCloses("CreateLevelInfoPanel", "SelectLevelModePanel");
    ExpectBackCloses("SelectLevelModePanel", "LevelFileList");
    EXPECT_FALSE(game.IsShown("Alert"));
}

// Does without the fixture, which is fixed to the phone. Each pass builds a driver for its form,
// and that driver is destroyed before the next pass starts.
TEST(BackKeyInAField, LeavesAFieldOfAScreenWithItsWordsAndGoesBackWithTheNextPressInEitherForm) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        GameDriver game(app::Options{.form = form});
        // Does the same as the fixture's Back, which a plain TEST cannot reach.
        const auto back = [&] {
            game.Press(engine::Key::Escape);
            game.Frames(3);
        };
        const std::string_view look = engine::test::PictureNameOf(form);
        game.EnterAsGuest();
        PostLevel(game, "Heron Hop");
        // The clicks in opens lead from the menu to the field, and screen is an object that must
        // be gone after the second press.
        struct Case {
            std::vector<const char*> opens;
            const char* field;
            const char* screen;
        };
        // For the comments, commentToggle stands for the details it lies on. Closing them uncovers
        // the online levels, so that case needs a third Back to begin the next one from the menu.
        for (const Case& screen : {Case{{"LevelLibBtn", "SearchTab"}, "SearchInput", "RemoteLevelList"},
                                   Case{{"RoleInfoBtn", "msgToggle"}, "msgView/input", "AccountPanel"},
                                   Case{{"LevelLibBtn", "MineTab", "UploadedTab", "ItemBtn", "commentToggle"},
                                        "inputField",
                                        "commentToggle"}}) {
            for (const char* step : screen.opens) ClickWhenAnswered(game, step);
            game.TypeInto(screen.field, "lantern walk");
            game.Frames(2);
            // If no field were active, the first press would already go back and the test would
            // blame the wrong step.
            ASSERT_TRUE(engine::Input::IsEnteringText()) << screen.field << ", " << look;
            back();
            EXPECT_FALSE(engine::Input::IsEnteringText()) << screen.field << ", " << look;
            ASSERT_TRUE(game.IsShown(screen.field))
                << "the first Escape leaves " << screen.field << " alone, " << look;
            EXPECT_EQ(game.Find(screen.field)->GetComponent<engine::InputField>()->GetText(), "lantern walk")
                << "and keeps what was typed in it, " << look;
            back();
            EXPECT_FALSE(game.IsShown(screen.screen))
                << "the second goes back from " << screen.screen << ", " << look;
            EXPECT_FALSE(game.IsShown("Alert")) << look;
            // The details lie over the online levels, which Back closes next.
            if (game.IsShown("RemoteLevelList")) back();
        }
    }
}

TEST_F(BackKey, ClosesTheResultsOfASearchBeforeTheOnlineLevels) {
    game.EnterAsGuest();
    ClickWhenAnswered(game, "LevelLibBtn");
    ClickWhenAnswered(game, "SearchTab");
    // Looks the button up again on each call, so the answer follows the text typed in between.
    const auto usable = [&](std::string_view button) {
        return game.Find(button)->GetComponent<engine::Button>()->IsUsable();
    };
    EXPECT_FALSE(usable("SearchGo/SearchBtn")) << "an empty text has nothing to search for";
    game.TypeInto("SearchInput", "reeds");
    EXPECT_TRUE(usable("SearchGo/SearchBtn"));
    ClickWhenAnswered(game, "DifficultyItem");
    ASSERT_TRUE(game.IsShown("SearchViewGo"));
    // The results say which difficulty they are of.
    ASSERT_TRUE(game.IsShown("ViewDifficulty"));
    EXPECT_EQ(game.Find("ViewDifficulty/Text")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::Translate("difficulty_so_easy"));
    // The results have a search button of their own, and the word typed on the page before does
    // not make it usable.
    EXPECT_FALSE(usable("ViewSearchBtn"));
    // Two presses are needed from here: the first returns to the search page, and the second
    // closes the online levels as a whole, whichever tab is open.
    ExpectBackCloses("SearchViewGo", "SearchGo");
    ASSERT_TRUE(RemoteLevelList::Get().Owner()->IsActiveSelf());
    Back();
    EXPECT_FALSE(RemoteLevelList::Get().Owner()->IsActiveSelf());
}

TEST_F(BackKey, EndsListeningInTheEditorAndBringsItsToolsBack) {
    game.EnterAsGuest().CreateLevel("Run");
    game.Click("MusicBtn");
    game.Run(0.5);
    // Listening hides the tools, plays the music and shows its line. All three are asserted first,
    // so that each check after Back sees a real change.
    ASSERT_FALSE(game.IsShown("SaveLevelBtn"));
    ASSERT_TRUE(AudioManager::GetInstance()->IsPlaying());
    ASSERT_TRUE(game.IsShown("MusicProgressBar"));
    Back();
    EXPECT_FALSE(AudioManager::GetInstance()->IsPlaying());
    EXPECT_FALSE(game.IsShown("MusicProgressBar")) << "the music's line goes with the music";
    EXPECT_TRUE(game.IsShown("SaveLevelBtn"));
    EXPECT_TRUE(game.IsShown("ReturnBtn")) << "and the editor stays open";
    EXPECT_FALSE(game.IsShown("Alert"));
}

TEST_F(BackKey, ClosesTheEditorsMusicPanelAloneAndAsksBeforeAChangeIsLeft) {
    game.EnterAsGuest().CreateLevel("Run");
    // A failed ASSERT in a lambda returns from the lambda alone, so the test itself would carry on
    // after it.
    const auto openTheMusic = [&] {
        game.Click("UnfoldBtn/toggle");
        game.Click("EditMusicBtn");
        game.Run(0.5);
        ASSERT_TRUE(game.IsShown("trim/Frame"));
    };
    openTheMusic();
    ExpectBackCloses("trim/Frame", "ReturnBtn");
    EXPECT_FALSE(game.IsShown("Alert"));

    // The second round has an unsaved block. Closing the music panel must still ask nothing; the
    // question belongs to the Back after it, which would leave the editor.
    game.PickSource("stone_block").ClickCell({4, 3});
    openTheMusic();
    ExpectBackCloses("trim/Frame", "SaveLevelBtn");
    Back();
    EXPECT_TRUE(game.IsShown("Alert/DangerBtn")) << "the unsaved change is asked about";
}

} // namespace
} // namespace Script
