/*
 * Plays the mail, activity, daily stage and creator level screens as a guest would, by clicking
 * named objects and waiting for them or their texts to appear. The fixture gives a test a game
 * already entered, and a server clock which the test can move forward itself. What the client
 * shows is compared with its coin count, with the state of its panels, or with rows that a test
 * has written into the local server's database. Answers come some time after a click, so the tests
 * wait for a visible sign of one before they check its effects. Language and preferences are set
 * through static calls and not through the fixture, so their values are not tied to its lifetime.
 */
#include "economy/activity/ActivityPanel.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/daily_stage/DailyStagePanel.h"
#include "economy/mail/MailPanel.h"
#include "economy/producer/ProducerLevelPanel.h"
#include "engine/files/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/Pattern.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "local_server/Database.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/game/GameManager.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "support/GameDriver.h"

#include <cmath>

namespace Script {
namespace {

// The count that the running client holds, not the server's own record. To learn what the server
// has stored, a test restarts the game and reads it again.
std::int64_t Coins() { return RequireModule<CurrencyModule>().GetCurrencyCount(CurrencyType::Coin); }

/// Levels of another account, straight into the server's tables.
void PublishLevels(GameDriver& game, int count) {
    // This is the running server's own file, so levels must be in place before the screen that
    // asks for them is opened.
    local_server::Database db(game.TempDir() / "local_server" / "server.sqlite");
    db.Run("INSERT OR IGNORE INTO account (id, name, nickname) VALUES (900, 'reed', 'Reed')");
    // Ids start from 100001 in every call: a count of 3 gives 100001 to 100003, named Reed Hop 1
    // to Reed Hop 3. A second call on the same database would repeat them, whereas the account
    // above may already be there.
    for (int k = 0; k < count; ++k)
        db.Run(
            "INSERT INTO level (id, account, name, description, music, length, mode, rewards, system_tags, "
            "package, thumbnail) VALUES (?, 900, ?, '', 'Frog Hop', 60, 0, '', '', '', '')",
            {100001 + k, fmt::format("Reed Hop {}", k + 1)});
}

/// The texts under an active object that hold a word in Latin letters, other than the names that every
/// language writes so.
List<std::string> LatinWordsUnder(const Ref<SceneObject>& object) {
    // Two letters make a word, so the x of "x300" passes. Colour tags are taken out first, or the
    // word "color" inside them would count as Latin text on the screen.
    static const engine::Pattern kWord("[A-Za-z]{2,}"), kTag("</?color[^>]*>");
    List<std::string> found;
    // A missing or hidden object gives an empty list, just as a fully translated one does, so
    // callers wait for their screen before they ask. Only the object's own switch is looked at,
    // not its parents'.
    if (!object || !object->IsActiveSelf()) return found;
    // The whole label is reported, once for each word that offends, so that a failed test prints
    // the text to look for.
    if (const Ref<engine::Text> label = object->GetComponent<engine::Text>())
        for (const auto& match : kWord.FindAll(kTag.Replace(label->GetText(), "")))
            if (match.groups[0] != "QQ" && match.groups[0] != "Lv") found.push_back(label->GetText());
    // Children go through the same check, so a hidden branch is skipped with everything under it.
    for (int k = 0; k < object->ChildCount(); ++k) found.Append(LatinWordsUnder(object->Child(k)));
    return found;
}

class RewardScreens : public testing::TestWithParam<engine::Form> {
protected:
    RewardScreens() : game(app::Options{.form = GetParam(), .serverClock = clock}) { game.EnterAsGuest(); }

    /// Pictures to look at, kept out of the way in the temporary folder.
    std::filesystem::path Png(std::string_view name) const {
        // The form is part of the name, so the pictures of a desktop run and a phone run can lie
        // side by side.
        return engine::test::PicturePath(
            fmt::format("hollowmere_{}_{}.png", name, engine::test::PictureNameOf(GetParam())));
    }

    // Must stay declared before the game: members are initialised in the order of their
    // declaration, and the constructor hands this pointer to the game. The test keeps its own
    // share, so advancing it here moves the time that the server goes by.
    std::shared_ptr<local_server::ServerClock> clock = std::make_shared<local_server::ServerClock>();
    GameDriver game;
};

TEST_P(RewardScreens, AMailsRewardIsCreditedOnce) {
    game.Click("MailBtn");
    game.WaitFor("MailPanel/Mail1");
    game.Click("Mail1");
    game.SavePng(Png("mail_text"));
    EXPECT_FALSE(game.IsShown("GetRewardBtn"));
    EXPECT_TRUE(game.IsShown("DeleteBtn")) << "the welcome is a text mail";

    // Taken before the claim, because the checks are on the difference and not on what a guest
    // starts with.
    const std::int64_t before = Coins();
    game.Click("Mail2");
    game.WaitFor("GetRewardBtn");
    EXPECT_TRUE(game.ShowsText("x300"));
    // The name and the count of a reward read as one line, the name first.
    const auto middle = [&](std::string_view path) {
        return engine::RectTransform::Of(*game.Find(path))->ScreenRect().Center();
    };
    // Middles are compared, not edges, so the two texts may differ in height; one unit is left for
    // rounding.
    EXPECT_NEAR(middle("Amount/Name").y, middle("Amount/Num").y, 1);
    EXPECT_LT(middle("Amount/Name").x, middle("Amount/Num").x);
    // The claim is a direct call and the next choice goes straight to the toggle, with no wait
    // between them, so the answer finds Mail3 chosen though Mail2 was claimed.
    game.Find("MailPanel")->GetComponent<MailPanel>()->OnGet();
    // Another mail is chosen before the answer comes.
    game.Find("Mail3")->GetComponent<engine::Toggle>()->SetIsOn(true);
    game.WaitFor("ShowView");
    EXPECT_TRUE(game.IsShown("Mail3")) << "the answer goes to the mail that it answers";
    game.SavePng(Png("mail_reward"));
    EXPECT_TRUE(game.ShowsText("Coins x300")) << "a tile writes its amount as the mail did";
    EXPECT_EQ(Coins(), before + 300);
    EXPECT_FALSE(game.IsShown("Mail2")) << "a claimed mail goes";
    const auto tiles = game.Find("ShowView")->GetComponentsInChildren<MailRewardItem>();
    // Stops the test here on any other count, since the lines below index the second tile.
    ASSERT_EQ(tiles.size(), 2);
    // Remembered before the first tile is confirmed. The same tile is measured again afterwards,
    // so it must neither move nor change size when the one before it goes.
    const engine::Rect second = engine::RectTransform::Of(*tiles[1]->Owner())->ScreenRect();
    game.Click("ShowView/roleItemRenderer/ConfrimBtn");
    game.Frames(2);
    EXPECT_EQ(engine::RectTransform::Of(*tiles[1]->Owner())->ScreenRect(), second)
        << "the next reward stays under the pointer";
    game.Click("ShowView/roleItemRenderer/ConfrimBtn");
    EXPECT_FALSE(game.IsShown("ShowView"));

    game.Press(engine::Key::Escape);
    // The new client has to get its count afresh, so the 300 coins can no longer come from what
    // the old one had added up for itself.
    game.Restart().EnterAsGuest();
    EXPECT_EQ(Coins(), before + 300) << "the server paid it too";
    game.Click("MailBtn");
    game.WaitFor("MailPanel/Mail3");
    EXPECT_FALSE(game.IsShown("Mail2"));
}

TEST_P(RewardScreens, ChineseReadsAsChineseInMailActivitiesAndNotices) {
    engine::Localization::SetLanguage("zh");
    game.Click("MailBtn");
    game.WaitFor("MailPanel/Mail3");
    game.Click("Mail2");
    game.WaitFor("GetRewardBtn");
    game.SavePng(Png("mail_zh"));
    EXPECT_TRUE(game.ShowsText("剩余天数：")) << "a Chinese colon after a Chinese word";
    EXPECT_THAT(LatinWordsUnder(game.Find("MailPanel")), testing::IsEmpty());
    game.Click("GetRewardBtn");
    game.WaitFor("ShowView");
    game.Run(0.5);
    game.SavePng(Png("mail_reward_zh"));
    EXPECT_THAT(LatinWordsUnder(game.Find("ShowView")), testing::IsEmpty());
    // The mail holds two rewards and each tile has a confirm button of its own; both are dealt
    // with before the mail panel is closed.
    for (int tiles = 2; tiles > 0; --tiles) game.Click("ShowView/roleItemRenderer/ConfrimBtn");
    game.Click("MailPanel/CloseBtn");

    game.Click("PresentBtn");
    game.Click("LoginActivity");
    game.WaitFor("Day1/Button2");
    game.SavePng(Png("activity_login_zh"));
    EXPECT_THAT(LatinWordsUnder(game.Find("AnnouncementPanel")), testing::IsEmpty());
    game.Click("AnnouncementPanel/notice");
    // The wait is a check in itself: it ends only when the notice's Chinese text is on the screen,
    // so the search for Latin words does not run on an empty page.
    game.WaitForText("灯笼已经点亮");
    game.SavePng(Png("notices_zh"));
    EXPECT_THAT(LatinWordsUnder(game.Find("AnnouncementPanel")), testing::IsEmpty());
    // Put back for the tests that follow, which look for English texts such as "Coins x300".
    engine::Localization::SetLanguage("en");
}

TEST_P(RewardScreens, ActivitiesPayTheChestAndTheDayOnce) {
    game.Click("PresentBtn");
    game.WaitFor("ReceiveBtn");
    game.SavePng(Png("activity_chest"));
    const std::int64_t before = Coins();
    game.Click("ReceiveBtn");
    game.WaitFor("ActivityRewardPanel");
    // Four hours in milliseconds, 14,400,000, counted from the moment the reward is seen. It is
    // kept for the end of the test, where the clock is moved close to it.
    const std::int64_t chestDue = clock->NowMs() + 4 * 3'600'000;
    game.SavePng(Png("activity_reward"));
    EXPECT_TRUE(game.ShowsText("Coins x80"));
    EXPECT_EQ(Coins(), before + 80);
    game.Click("ActivityRewardPanel/ConfirmBtn");
    // The last digit is left open, so anything from 03:59:50 to 03:59:59 will do, however long the
    // reward screen took.
    game.WaitForText("03:59:5");
    EXPECT_FALSE(game.IsShown("ReceiveBtn"));

    game.Click("LoginActivity");
    game.WaitFor("Day1/Button2");
    game.SavePng(Png("activity_login"));
    game.Click("Day1/Button2");
    game.WaitFor("ActivityRewardPanel");
    // 80 from the chest and 100 from the first day.
    EXPECT_EQ(Coins(), before + 180);
    game.Click("ActivityRewardPanel/ConfirmBtn");
    EXPECT_TRUE(game.IsShown("Day1/Button1"));
    EXPECT_FALSE(game.IsShown("Day2/Button2")) << "one day at a time";

    // A fresh countdown of a single second still ends in a reward to claim.
    game.Restart().EnterAsGuest();
    // Leaves 800 ms to wait. If 20 seconds have gone by since the claim, 14,380,000 ms remain and
    // the clock moves on by 14,379,200. Less than a second is left, yet the countdown reads
    // 00:00:01, and the run of 1.5 seconds below outlasts it.
    clock->Advance(std::chrono::milliseconds(chestDue - clock->NowMs() - 800));
    game.Click("PresentBtn");
    game.WaitForText("00:00:01");
    game.Run(1.5);
    EXPECT_TRUE(game.IsShown("ReceiveBtn"));
    EXPECT_TRUE(game.IsShown("MysticalActivity/newIcon"));
}

TEST_P(RewardScreens, TheDailyChainOpensStageByStage) {
    PublishLevels(game, 3);
    game.Click("DailyStageBtn");
    // Looks the panel up anew at each use, so no reference is held from before it was opened.
    const auto panel = [&] { return game.Find("DailyStagePanel")->GetComponent<DailyStagePanel>(); };
    game.WaitUntil("the chain", [&] { return panel()->Items().Count() == 3; });
    game.Run(1);
    game.SavePng(Png("daily_stage"));
    const auto& entries = panel()->Items();
    EXPECT_EQ(panel()->RemainingTries(), 5);
    // With nothing passed, the first stage is the current one and has state 0; the two after it
    // are locked and have state 1.
    EXPECT_EQ(panel()->CurrentIndex(), 0);
    EXPECT_EQ(entries[0]->GetState(), 0);
    EXPECT_EQ(entries[1]->GetState(), 1);
    EXPECT_EQ(entries[2]->GetState(), 1);
    EXPECT_FALSE(entries[0]->LevelDifficultyItem->Owner()->IsActiveSelf())
        << "a level that nobody has played has no difficulty to show";

    // The entry's name is part of the path because the other entries have a button of the same
    // name.
    game.Click(fmt::format("{}/lockedBtn", entries[1]->Owner()->Name()));
    game.WaitFor("Alert");
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("请先完成上一关卡")));
    game.Click("Alert/ReturnBtn");
    game.Click("Award0");
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("daily_stage_level_left", {"LEVEL", "3"})));
}

TEST_P(RewardScreens, APathWithTwoStagesPassedShowsEveryStageWholeAndOneLevelToGo) {
    PublishLevels(game, 3);
    const auto panel = [&] { return game.Find("DailyStagePanel")->GetComponent<DailyStagePanel>(); };
    const auto open = [&] {
        game.Click("DailyStageBtn");
        // Reopened, the panel still holds the chain it had: the server's new answer is what counts.
        game.WaitUntil("the chain", [&] {
            return panel()->Items().Count() == 3 && !NetManager::GetInstance()->HasMessageInQueue();
        });
        game.Run(1);
    };
    open();
    List<std::string> passed;
    // The ids are read from the panel, since the order of the chain is the server's choice. They
    // are stored as one text with commas, such as "100001,100002".
    for (int k = 0; k < 2; ++k) passed.push_back(std::to_string(panel()->Items()[k]->GetData()->id));
    local_server::Database(game.TempDir() / "local_server" / "server.sqlite")
        .Run("UPDATE daily SET passed = ?", {engine::unicode::Join(passed, ",")});
    game.Click("DailyStagePanel/closeBtn");
    open();
    game.SavePng(Png("daily_stage_two_passed"));

    // Indices count from 0, so two stages passed make the third one current. One level is then
    // left, which has a text of its own instead of the one that takes a number.
    EXPECT_EQ(panel()->CurrentIndex(), 2);
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("daily_stage_level_left_one")));
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("daily_stage_path_end")))
        << "the room after the last stage shows that the path ends there";
    // Only left and right edges are compared, with one unit of slack, as the path runs sideways.
    const engine::Rect view = panel()->scroller->viewport->ScreenRect();
    for (const Ref<DailyStageItem>& entry : panel()->Items()) {
        const engine::Rect shown = engine::RectTransform::Of(*entry->Owner())->ScreenRect();
        EXPECT_GE(shown.x, view.x - 1) << entry->Owner()->Name();
        EXPECT_LE(shown.Max().x, view.Max().x + 1) << entry->Owner()->Name();
    }
}

TEST_P(RewardScreens, ThePerkTableScrollsToThePlayersLevel) {
    game.OpenOwnLevels();
    game.WaitForText("Lv  1");
    // The stored level is changed next, so no reply may still be waiting that could touch it
    // afterwards.
    game.WaitUntil("every reply", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    // As if the device had last seen the creator at level 5.
    engine::Preferences::SetInt(ProducerKey("ProducerLevel"), 5);
    game.Click("ProducerBtn");
    game.WaitFor("ProducerLevelPanel");
    game.WaitForText("Lv  1");
    game.WaitUntil("every reply", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    game.SavePng(Png("producer_basic"));
    game.Click("RewardPreviewTog");
    game.Run(0.5);
    game.SavePng(Png("producer_perks"));

    const auto grid = engine::RectTransform::Of(*game.Find("middleTrans"));
    // Four columns of 216 have moved out on the left. The fifth column, the contract's, is then
    // the first in view, with level 5 right after it.
    EXPECT_FLOAT_EQ(grid->AnchoredPosition().x, -864);
    List<std::string> firstRow;
    // Hidden children are passed over, so the six names are those of the cells in use, in the
    // order in which they are laid out.
    for (int k = 0; k < grid->Owner()->ChildCount() && firstRow.Count() < 6; ++k)
        if (const auto cell = grid->Owner()->Child(k); cell->IsActiveSelf()) firstRow.push_back(cell->Name());
    EXPECT_THAT(firstRow, testing::ElementsAre("Perk1Level1", "Perk1Level2", "Perk1Level3", "Perk1Level4",
                                               "Perk1Level-1", "Perk1Level5"));
    EXPECT_EQ(game.Find("SignItem")->SiblingIndex(), 5);

    // The arrows turn a page of whole columns each way, and the contract's header goes with its column.
    const auto column = [&] { return engine::RectTransform::Of(*game.Find("Perk1Level-1"))->ScreenRect(); };
    const auto header = [&] {
        return engine::RectTransform::Of(*game.Find("RPView/SignedBtn"))->ScreenRect();
    };
    EXPECT_NEAR(header().Center().x, column().Center().x, 1);
    // The header tells of the contract, in a bubble that Back closes alone.
    game.Click("RPView/SignedBtn");
    game.WaitFor("RPView/TipsObj");
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("RPView/TipsObj"));
    EXPECT_TRUE(game.IsShown("ProducerLevelPanel"));
    game.Click("MoreRight");
    game.Run(0.5);
    // How far the arrow moved the table beyond where it opened: a position of -1512 gives 648,
    // which is three columns.
    const float paged = -grid->AnchoredPosition().x - 864;
    EXPECT_GE(paged, 216) << "a page on";
    EXPECT_FLOAT_EQ(std::fmod(paged, 216), 0) << "whole columns";
    EXPECT_NEAR(header().Center().x, column().Center().x, 1) << "the header scrolled away with its column";
    const Ref<engine::Button> back = game.Find("MoreLeft")->GetComponent<engine::Button>();
    // Stops as soon as the button is disabled, and after four clicks at the latest, so a button
    // that stays enabled cannot hold the test up for ever.
    for (int page = 0; page < 4 && back->IsInteractable(); ++page) game.Click("MoreLeft");
    game.Run(0.5);
    EXPECT_FLOAT_EQ(grid->AnchoredPosition().x, 0) << "back to the first level, and no further";

    // Each reply shows the one of each pair of marks that applies.
    const Ref<BasicInfoView> figures =
        game.Find("ProducerLevelPanel")->GetComponent<ProducerLevelPanel>()->BIView;
    // Level 1 comes again after 13, to show that the marks are also switched back and not only on.
    // The replies are handed straight to the view, without the server.
    for (const auto& [level, ranked, reviewedFirst] :
         {std::tuple(1, false, false), std::tuple(13, true, true), std::tuple(1, false, false)}) {
        const auto reply = Make<ProducerLevelDataCallbackMessage>();
        reply->level = level;
        figures->ProcessMessage(reply);
        EXPECT_EQ(figures->BuilderRankNum->Owner()->IsActiveSelf(), ranked) << level;
        EXPECT_EQ(figures->BuilderRankNo->IsActiveSelf(), !ranked) << level;
        EXPECT_EQ(figures->Yes->IsActiveSelf(), reviewedFirst) << level;
        EXPECT_EQ(figures->No->IsActiveSelf(), !reviewedFirst) << level;
    }

    // The level-up screen shows the level of each showing, with the perks that changed.
    EditorPanelController& panels = *RequireModule<UIModule>().GetPanelController();
    // The level is stored before the panel is shown, as the panel takes it from there. Level 2
    // must read "4→5" and level 3 "5→6"; the second round shows that nothing is left over from the
    // first.
    for (const int level : {2, 3}) {
        engine::Preferences::SetInt(ProducerKey("ProducerLevel"), level);
        const Ref<ProducerLevelUpPanel> levelUp = panels.ShowPanel<ProducerLevelUpPanel>();
        EXPECT_EQ(levelUp->LevelText->GetText(), std::to_string(level));
        EXPECT_EQ(levelUp->UploadLevelAllowText->GetText(), fmt::format("{}→{}", level + 2, level + 3));
        levelUp->Hide();
    }

    // Once closed, the creator screen gives the keys back to the list below it.
    game.Click("ProducerLevelPanel/CloseBtn");
    EXPECT_FALSE(game.IsShown("ProducerLevelPanel"));
    // The key is tried on the desktop form only; there a single Escape must reach the list and
    // close it.
    if (GetParam() == engine::Form::Desktop) {
        game.Press(engine::Key::Escape);
        EXPECT_FALSE(game.IsShown("LevelFileList"));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RewardScreens, testing::Values(engine::Form::Desktop, engine::Form::Phone),
                         engine::test::FormName);

} // namespace
} // namespace Script
