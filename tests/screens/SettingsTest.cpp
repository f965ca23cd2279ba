/*
 * Changes settings through the interface and then reads them back from the game's state, the
 * window or the files on disk. The Settings fixture is itself a driver that has entered as a guest
 * and opened the page before a test body runs, and many tests restart the game to prove that a
 * choice was stored and not just applied. Display changes go back unless they are confirmed in
 * time, so those tests let the game run on. Tests that need a special window size, form, language
 * or locale build their own driver instead of using the fixture.
 */
#include "editor/EditingGame.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/files/RemoteLevelHandler.h"
#include "levels/play/LevelPlayLocalTrick.h"
#include "objects/logic/player/Player.h"
#include "screens/SettingUserData.h"
#include "screens/debug/DebugModule.h"
#include "screens/debug/DebugPanel.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/GameSetting.h"
#include "shell/game/HotKeyModule.h"

namespace Script {
namespace {

using engine::Display, engine::Key, engine::Vec2i;

// Inheriting the driver lets the tests call Click, Find and the rest directly. Run has to be named
// again because testing::Test has a private Run of its own, and the name would be ambiguous
// between the two bases.
class Settings : public testing::Test, public GameDriver {
protected:
    using GameDriver::Run;

    Settings() { Open(); }

    // Also needed after Restart, which leaves neither a guest entered nor the page open.
    void Open() {
        EnterAsGuest();
        Click("SettingBtn");
    }
    // Sets the value on the dropdown itself instead of clicking through its list, then runs the
    // game for a moment so that the change takes effect.
    void Choose(std::string_view dropdown, int option) {
        Find(dropdown)->GetComponent<engine::Dropdown>()->SetValue(option);
        Run(0.5);
    }
};

TEST_F(Settings, ApplyAtOnceOutlastTheRunAndCanBeReset) {
    EXPECT_FALSE(IsShown("StartGamePanel"));
    Click("musicAdd");
    Click("soundMinus");
    Choose("qualityDropdown", 0);
    // The languages have the indices 0 and 1, so 1 minus the current index is the other one,
    // whichever the test starts in.
    const int otherLanguage = 1 - GameSetting::LanguageIndex();
    Choose("languageDropdown", otherLanguage);
    EXPECT_TRUE(ShowsText("分辨率"));

    Restart();
    Open();
    // One click moves a volume by 0.1 from its default of 0.5: the music went up to 0.6 and the
    // effects down to 0.4.
    EXPECT_FLOAT_EQ(GameSetting::SoundVolume(), 0.6f);
    EXPECT_FLOAT_EQ(GameSetting::SoundEffectVolume(), 0.4f);
    EXPECT_EQ(GameSetting::VisualQuality(), 0);
    EXPECT_EQ(GameSetting::LanguageIndex(), otherLanguage);

    Click("defaultBtn");
    Click("OkBtn");
    EXPECT_FLOAT_EQ(GameSetting::SoundVolume(), 0.5f);
    // The dropdown is read here and not the setting, which shows that a reset also refreshes the
    // controls on the open page.
    EXPECT_EQ(Find("qualityDropdown")->GetComponent<engine::Dropdown>()->Value(), 2);
    Click("closeBtn");
    EXPECT_TRUE(IsShown("StartGamePanel"));
}

TEST_F(Settings, TheFrameRateListStartsAtTheDefaultRate) {
    // The setting and the dropdown both hold a position in this list and not a rate, so 60 has to
    // be looked up in it. The assertion on the index guards the read that follows.
    const List<int>& rates = GameSetting::GetFrameRateList();
    ASSERT_TRUE(rates.HasIndex(GameSetting::FrameRateIndex()));
    EXPECT_EQ(rates[GameSetting::FrameRateIndex()], 60);
    EXPECT_EQ(Find("frameDropdown")->GetComponent<engine::Dropdown>()->Value(), rates.IndexOf(60));
}

TEST_F(Settings, EscapeClosesAnOpenListBeforeThePage) {
    Click("languageDropdown");
    WaitFor("DropdownPopup");
    Press(Key::Escape);
    // The list needs frames to go away before the second Escape. The first one must be used up by
    // the list, or it would close the page or bring up the question about quitting as well.
    Frames(2);
    EXPECT_FALSE(IsShown("DropdownPopup"));
    EXPECT_TRUE(IsShown("GameSettingPanel"));
    EXPECT_FALSE(IsShown("Alert")) << "nor is quitting asked";
    Press(Key::Escape);
    Run(0.5);
    EXPECT_FALSE(IsShown("GameSettingPanel"));
    EXPECT_TRUE(IsShown("StartGamePanel"));
}

TEST_F(Settings, ADisplayChangeIsUndoneUnlessConfirmed) {
    const Vec2i before = Display::Size();
    Choose("resolutionDropdown", 1);
    EXPECT_EQ(Display::Size(), Vec2i(1600, 900));
    // Nobody answers the question, and this wait is longer than the time allowed for it, so the
    // old size comes back by itself.
    Run(17);
    EXPECT_EQ(Display::Size(), before);

    Choose("windowsModeDropdown", 0);
    EXPECT_TRUE(Display::IsFullscreen());
    // Declining undoes the change at once, without the wait that an unanswered question needs.
    Click("CancelBtn");
    EXPECT_FALSE(Display::IsFullscreen());

    Choose("resolutionDropdown", 1);
    Click("OkBtn");
    // The same wait as above now changes nothing, because the size was confirmed. The restart then
    // shows that it was stored too.
    Run(17);
    Restart().EnterAsGuest();
    EXPECT_EQ(Display::Size(), Vec2i(1600, 900));
}

TEST(DisplaySettings, TheResolutionListShowsTheSizeThatTheWindowWasOpenedAt) {
    GameDriver game({.windowSize = {1024, 768}});
    game.EnterAsGuest().Click("SettingBtn");
    const auto list = game.Find("resolutionDropdown")->GetComponent<engine::Dropdown>();
    EXPECT_TRUE(game.ShowsText("1024*768"));
    EXPECT_FALSE(game.ShowsText("1280*720"));

    // A choice that is not kept brings the window back to that size.
    list->SetValue(0);
    game.Run(17);
    EXPECT_EQ(Display::Size(), Vec2i(1024, 768));
    EXPECT_TRUE(game.ShowsText("1024*768"));
    game.SavePng(engine::test::PicturePath("hollowmere_resolution_1024.png"));
}

TEST_F(Settings, CleaningFreesWhatItShowsAndOnlyWhatIsSelected) {
    // The pictures that the menus fetched after the login are counted too; only the test's own should be.
    WaitUntil("the menus have fetched their pictures", [] { return engine::Http::InFlight() == 0; });
    std::filesystem::remove_all(GameConfigData::GetTempFolderPath("image"));
    const std::string picture = GameConfigData::GetTempFolderPath("image/a"),
                      track = GameConfigData::GetTempFolderPath("audio/b");
    // The shifts give sizes that are easy to recognise in the dialog: 3 << 19 is 1,572,864 bytes,
    // shown as 1.50 M, 1 << 18 is a quarter of a megabyte, shown as 0.25 M, and 1 << 21 is 2.00 M.
    engine::Files::Replace(picture, std::string(3 << 19, 'x'));
    engine::Files::Replace(track, std::string(1 << 18, 'x'));
    const std::string level = LevelManager::GetInstance()
                                  ->GetHandler<RemoteLevelHandler>(LevelType::Remote)
                                  ->GetLevelDirectoryPath("7") +
                              "/c";
    engine::Files::Replace(level, std::string(1 << 21, 'x'));
    Click("GameSettingPanel/CleanAndRepair");
    EXPECT_TRUE(ShowsText("1.50 M"));
    EXPECT_TRUE(ShowsText("2.00 M"));

    // This click takes the audio out of the selection while images and levels stay in it. The
    // track therefore survives the cleaning and its size is still shown.
    Click("AudioToggle");
    Click("CleanBtn");
    EXPECT_FALSE(engine::Files::Exists(picture));
    EXPECT_FALSE(engine::Files::Exists(level));
    EXPECT_FALSE(ShowsText("1.50 M"));
    EXPECT_TRUE(engine::Files::Exists(track));
    EXPECT_TRUE(ShowsText("0.25 M"));
}

TEST_F(Settings, AReboundKeyJumpsAndThePauseMenuHasOptions) {
    Click("controlBtn");
    // A slot takes its key as entered text, not as a key press, so the text is posted after the
    // click that makes the slot wait. The frames let the slot handle it before the next one is
    // clicked.
    const auto type = [this](std::string_view slot, std::string text) {
        Click(slot);
        Post(engine::TextEvent{std::move(text)});
        Frames(2);
    };
    type("JumpKey/Key1", "M");
    // The lower-case m collides with the M just given to the jump, so keys are compared without
    // regard to case.
    type("AttackKey/Key1", "m");
    EXPECT_TRUE(ShowsText("already in use"));

    // After the restart the key can only come from what was stored, so the jump below tests the
    // saved binding.
    Restart().EnterAsGuest();
    LevelManager& levels = *LevelManager::GetInstance();
    levels.CreateLevel("Run", LevelMode::Parkour);
    Click("DirectEditBtn");
    Run(1);
    levels.SaveLevel();
    // The id is read while the level is still the current one, before editing ends, and is then
    // used to play the saved level.
    const auto id = levels.GetCurrentLevelId();
    levels.QuitEditLevel();
    Run(1);
    levels.PlayLevel(LevelType::Local, id, Make<LevelPlayLocalTrick>());
    // The jump is recognised by the player leaving the ground, so the player has to be standing on
    // it first.
    WaitUntil("the runner runs",
              [&] { return levels.IsLevelStarted && Player::CurrentPlayer()->IsOnGround(); });
    Post(engine::KeyEvent{Key::M, true});
    Run(0.1);
    Post(engine::KeyEvent{Key::M, false});
    EXPECT_FALSE(Player::CurrentPlayer()->IsOnGround());

    Click("PlayPauseBtn");
    Click("OptionBtn");
    Click("autoJumpToggle");
    // The data is loaded afresh, so the toggle must have been stored by the click itself, without
    // the options being closed.
    EXPECT_FALSE(SettingUserData::Load()->JumpsIsOn);
    Press(Key::Escape);
    EXPECT_TRUE(IsShown("ContinueBtn"));
}

TEST_F(Settings, TheKeysListWalkingAndDiggingInAFreeLevelAndRebindThem) {
    Click("controlBtn");
    const auto shown = [this](const std::string& row) {
        return Find(row + "/ActualText1")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(shown("MoveLeftKey"), "A");
    EXPECT_EQ(shown("MoveRightKey"), "D");
    EXPECT_EQ(shown("DigUpKey"), "W");
    EXPECT_EQ(shown("DigDownKey"), "S");
    Click("MoveLeftKey/Key1");
    // A lower-case letter is accepted and kept in upper case, both in the row and in the stored
    // list read after the restart.
    Post(engine::TextEvent{"h"});
    Frames(2);
    EXPECT_EQ(shown("MoveLeftKey"), "H");
    Click("MoveRightKey/Key1");
    Post(engine::TextEvent{"j"});
    Frames(2);
    EXPECT_TRUE(ShowsText("already in use")) << "J strikes";
    // A refused key leaves the slot with the key that it had.
    EXPECT_EQ(shown("MoveRightKey"), "D");

    Restart().EnterAsGuest();
    EXPECT_THAT(*HotKeyModule::GetGameHotKeyList(HotKeyActionDefine::MoveLeft), testing::Contains("H"));
}

TEST_F(Settings, TheKeyThatAnEditorToolShowsIsChosenInTheKeysDialog) {
    Click("controlBtn");
    const auto shown = [this](const std::string& row) {
        return Find(row + "/ActualText1")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(shown("PropertyEditKey"), "R");
    Click("PropertyEditKey/Key1");
    Post(engine::TextEvent{"n"});
    Frames(2);
    EXPECT_EQ(shown("PropertyEditKey"), "N");

    Restart().EnterAsGuest().CreateLevel("Run").PickSource("hint").ClickCell({8, 4});
    // With a tool in hand a click on the cell would go to that tool. Once it is put away, the
    // second click selects the placed object, and the property button with its key appears.
    EditingGame::PutToolAway();
    ClickCell({8, 4});
    EXPECT_EQ(Find("PropertyBtn/Key")->GetComponent<engine::Text>()->GetText(), "N");
}

TEST_F(Settings, EscapeStopsTheWaitForAKeyAloneAndASecondClosesTheKeys) {
    Click("controlBtn");
    const std::string before = Find("JumpKey/ActualText1")->GetComponent<engine::Text>()->GetText();
    Click("JumpKey/Key1");
    ASSERT_TRUE(engine::Input::IsEnteringText()) << "the slot waits for a key";
    Press(Key::Escape);
    Frames(3);
    EXPECT_FALSE(engine::Input::IsEnteringText());
    EXPECT_TRUE(IsShown("KeySettingPanel")) << "the keys stay open";
    EXPECT_EQ(Find("JumpKey/ActualText1")->GetComponent<engine::Text>()->GetText(), before);
    Press(Key::Escape);
    Frames(3);
    EXPECT_FALSE(IsShown("KeySettingPanel"));
    EXPECT_TRUE(IsShown("GameSettingPanel")) << "and the settings under them stay";
}

TEST(KeysDialog, NamesAKeyInThePlayersLanguageAndStoresItByItsOwnName) {
    for (const auto& [language, space] : {std::pair("en", "Space"), std::pair("zh_CN", "空格")}) {
        GameDriver game;
        // The language is set through a static call and not through the driver, so it is chosen
        // again for each game and before the dialog writes its labels.
        engine::Localization::SetLanguage(language);
        game.EnterAsGuest();
        game.Click("SettingBtn");
        game.Click("controlBtn");
        EXPECT_EQ(game.Find("JumpKey/ActualText1")->GetComponent<engine::Text>()->GetText(), space)
            << language;
        // Space is given to the attack, whose only key it leaves in the jump's hands too.
        game.Click("JumpKey/Key1");
        game.Post(engine::TextEvent{"n"});
        game.Frames(2);
        game.Click("AttackKey/Key2");
        game.Post(engine::TextEvent{" "});
        game.Frames(2);
        EXPECT_EQ(game.Find("AttackKey/ActualText2")->GetComponent<engine::Text>()->GetText(), space)
            << language;
        // The list holds the name Space in both passes; only the label in the row is translated. A
        // translated name in the list would tie the binding to the language it was made in.
        EXPECT_THAT(*HotKeyModule::GetGameHotKeyList(HotKeyActionDefine::Attack), testing::Contains("Space"));
        game.Press(Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("KeySettingPanel"));
        // The language is not part of the driver and would carry over into the tests that follow.
        engine::Localization::SetLanguage("en");
    }
}

TEST(LanguageChoice, TheLocaleOfTheFirstStartStaysTheChoice) {
    const char* const before = std::getenv("LANG");
    // The text is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable. A variable that was not set is kept as an empty string.
    const std::string saved = before ? before : "";
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed to let LANG alone
    // decide the locale.
    const auto setLocale = [](const std::string& locale) {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) unsetenv(variable);
        setenv("LANG", locale.c_str(), 1);
    };
    setLocale("zh_CN.UTF-8");
    GameDriver game;
    game.WaitFor("GuestLoginBtn");
    EXPECT_EQ(engine::Localization::LanguageCode(), "zh");
    setLocale("C");
    game.Restart().WaitFor("GuestLoginBtn");
    EXPECT_EQ(engine::Localization::LanguageCode(), "zh") << "a later start keeps it, whatever its locale";
    setLocale(saved);
    engine::Localization::SetLanguage("en");
}

/// The short note that a choice was kept covers nothing that it is about.
TEST(SavedNote, CoversNeitherTheKeysTitleNorAControlSchemesDescription) {
    // Lets the note come up, then compares the screen rectangle of its pill with that of the
    // object at the path.
    const auto covers = [](GameDriver& game, std::string_view path) {
        game.Run(0.3);
        const engine::Rect note = engine::RectTransform::Of(*game.Find("PromptText/Pill"))->ScreenRect();
        return note.Overlaps(engine::RectTransform::Of(*game.Find(path))->ScreenRect());
    };
    GameDriver desktop;
    desktop.EnterAsGuest().Click("SettingBtn");
    desktop.Click("controlBtn");
    desktop.Click("JumpKey/Key1");
    desktop.Post(engine::TextEvent{"M"});
    EXPECT_FALSE(covers(desktop, "KeySettingPanel/Frame/Title"));
    desktop.SavePng(engine::test::PicturePath("hollowmere_saved_keys_desktop.png"));
    // Without this the desktop game would live on until the end of the test, beside the phone game
    // made next.
    desktop.Quit();

    GameDriver phone({.form = engine::Form::Phone});
    phone.EnterAsGuest().Click("SettingBtn");
    phone.Click("controlBtn");
    phone.Click("model1");
    EXPECT_FALSE(covers(phone, "layout2/buttonsText"));
    phone.SavePng(engine::test::PicturePath("hollowmere_saved_scheme_phone.png"));
}

TEST(PhoneSettings, LeadToTheTouchControls) {
    GameDriver game({.form = engine::Form::Phone});
    game.EnterAsGuest();
    game.Click("SettingBtn");
    EXPECT_TRUE(game.ShowsText("Version "));
    game.Find("languageDropdown")
        ->GetComponent<engine::Dropdown>()
        ->SetValue(1 - GameSetting::LanguageIndex());
    game.Run(0.5);
    EXPECT_FALSE(game.ShowsText("Version "));
    EXPECT_TRUE(game.ShowsText("版本 "));
    // On the desktop this same button opens the keys dialog; the phone form gets the panel for
    // touch controls.
    game.Click("controlBtn");
    EXPECT_TRUE(game.IsShown("AttackModePanelController"));
}

TEST(DeveloperPanel, TunesTheOpenLevelAndRemovesDuplicates) {
    EditingGame game;
    game.Pick(game.kBlock);
    game.DragCells({8, 5}, {11, 5});
    game.PutToolAway();
    List<Ptr<EditObject>> blocks;
    for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == game.kBlock) blocks.push_back(object);
    // The drag over cells 8 to 11 made four blocks. Three of them now share one position, so
    // removing duplicates takes two away and leaves two: one from the pile and the fourth, which
    // was not moved.
    blocks[1]->SetPosition(blocks[0]->GetPosition());
    blocks[2]->SetPosition(blocks[0]->GetPosition());

    GameManager::GetInstance()->AddModule(Make<DebugModule>());
    // All three presses are posted before a frame runs, so the module sees the keys held together.
    for (const Key key : {Key::LeftControl, Key::LeftShift, Key::Home})
        game.Post(engine::KeyEvent{key, true});
    game.Frames();
    for (const Key key : {Key::LeftControl, Key::LeftShift, Key::Home})
        game.Post(engine::KeyEvent{key, false});
    game.WaitForText("330");
    // The delay is typed in milliseconds and kept in seconds, so 250 is read back as 0.25. The
    // jump height is taken as typed.
    game.TypeInto("InputFieldAudioDelay", "250");
    game.TypeInto("InputFieldJumpHeight", "2.5");
    game.Click("CheckAndDeleteDumplicateBtn");

    EXPECT_FLOAT_EQ(DebugPanel::AudioDelay(), 0.25f);
    EXPECT_FLOAT_EQ(game.Levels().GetCurrentLevelPlayerData()->JumpHeight, 2.5f);
    EXPECT_EQ(game.CentresOf(game.kBlock).Count(), 2);
}

} // namespace
} // namespace Script
