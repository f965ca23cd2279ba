/*
 * Takes the player's own levels from the list through the editor, a run and the pause menu, and
 * checks what the screens show and what is kept. Most tests start a game of their own and enter as
 * a guest, then use the helpers: MakeLevel leaves a saved level in the list, Play starts a run of
 * one, and Listed reads the names back. Where clicks would be too slow or too late, as at the
 * limit of levels or with two copies at once, tests call LevelManager directly. Layout tests
 * repeat over several forms or looks and compare screen rectangles.
 */
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/screens/CopyName.h"
#include "levels/screens/LevelFileList.h"
#include "levels/screens/LevelFileListItem.h"
#include "net/protocol/NetManager.h"
#include "net/protocol/RequestMessage.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "screens/play/AttackModePanelController.h"
#include "shell/game/PlayerControlModule.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "support/GameDriver.h"
#include "support/LevelGame.h"
#include "support/TempFolder.h"

namespace Script {
namespace {

using engine::Rect;
using testing::ElementsAre;

// Opens the list itself, so a caller need not be there already. Rows without a level are left out,
// and the names come in the order of the rows.
List<std::string> Listed(GameDriver& game) {
    List<std::string> names;
    for (const auto& row :
         game.OpenOwnLevels().Find("LevelFileList")->GetComponentsInChildren<LevelFileListItem>())
        if (row->GetLevelInfo()) names.push_back(row->GetLevelInfo()->Name);
    return names;
}

/// Leaves a level, long enough for some seconds of play, in the list.
void MakeLevel(GameDriver& game, const std::string& name, std::string_view mode = "parkourBtn") {
    // The near coin is the one that the pause test sees counted; the far one, at column 22, gives
    // the run its length. Saving has to come before leaving, or the level would read as empty and
    // offer no upload.
    game.CreateLevel(name, mode)
        .PickSource("coin")
        .ClickCell({5, 2})
        .ClickCell({22, 9})
        .Click("SaveLevelBtn");
    game.Click("ReturnBtn");
}

// Returns when the level counts as started. To look at what comes before, such as ReadyUI/Ready, a
// test clicks playBtn itself.
void Play(GameDriver& game, const std::string& name) {
    game.ClickOnLevel(name, "playBtn").WaitUntil("the run starts", [] {
        return LevelManager::GetInstance()->IsLevelStarted;
    });
}

TEST(OwnLevels, ALevelIsCreatedCopiedRenamedAndDeleted) {
    GameDriver game;
    game.EnterAsGuest().CreateLevel("Run").Click("ReturnBtn");
    // A copy goes to the top of the list, and both are made from "Run", so the second has to step
    // over the number that the first took.
    for (const char* copy : {"Run (1)", "Run (2)"}) {
        game.ClickOnLevel("Run", "copyLevelBtn").Click("Alert/OkBtn");
        game.WaitForText(copy);
        EXPECT_EQ(Listed(game).front(), copy);
    }
    game.ClickOnLevel("Run (2)", "deleteBtn").Click("Alert/CancelBtn");
    game.ClickOnLevel("Run (1)", "deleteBtn").Click("Alert/DangerBtn");
    // The blanks round the name are dropped: " Dusk " is listed as "Dusk" below.
    game.ClickOnLevel("Run (2)", "renameBtn").TypeInto("CreateLevelInfoPanel/inputField", " Dusk ");
    game.Press(engine::Key::Return);

    game.Restart().EnterAsGuest();
    // Read after a restart, so it is what was stored. "Run (1)" was deleted; "Run (2)" was spared
    // by Cancel and then renamed.
    EXPECT_THAT(Listed(game), testing::UnorderedElementsAre("Dusk", "Run"));
}

TEST(OwnLevels, AnEmptyListSaysWhatItHoldsUntilTheFirstLevelIsMade) {
    GameDriver game;
    game.EnterAsGuest().OpenOwnLevels();
    game.WaitForText(engine::Localization::Translate("level_list_empty"));
    game.CreateLevel("Run").Click("ReturnBtn");
    game.WaitFor("LevelFileList");
    EXPECT_FALSE(game.ShowsText(engine::Localization::Translate("level_list_empty")));
}

TEST(OwnLevels, ANeverSavedLevelReadsAsEmptyAndOffersNoUploadWhereASavedOneShowsItsCover) {
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        GameDriver game({.form = look.form});
        game.EnterAsGuest().CreateLevel("Bare").Click("ReturnBtn");
        MakeLevel(game, "Kept");
        // For each name, whether the card shows its NoCover object and whether its upload button
        // is on show. A map keeps its keys sorted, so "Bare" comes before "Kept" whatever the
        // order of the cards.
        std::map<std::string, std::pair<bool, bool>> saysEmptyAndUploads;
        for (const auto& row :
             game.OpenOwnLevels().Find("LevelFileList")->GetComponentsInChildren<LevelFileListItem>())
            if (row->GetLevelInfo())
                saysEmptyAndUploads[row->GetLevelInfo()->Name] = {
                    row->Owner()->FindDeep("NoCover")->IsActiveSelf(),
                    row->uploadBtn->Owner()->IsActiveInHierarchy()};
        game.Run(1.5);
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_own_levels_covers_{}.png", look.Name())));
        EXPECT_THAT(saysEmptyAndUploads, ElementsAre(std::pair("Bare", std::pair(true, false)),
                                                     std::pair("Kept", std::pair(false, true))))
            << look.Name();
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("LevelFileList")) << "Back leaves the list, " << look.Name();
    });
    // The language outlives the games of the loop, so English is put back for the tests that
    // follow.
    engine::Localization::SetLanguage("en");
}

Rect ScreenRectOf(const Ref<SceneObject>& object) { return engine::RectTransform::Of(*object)->ScreenRect(); }

TEST(OwnLevels, ACardsControlsStandApartAndLeaveItsCoverWhole) {
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        GameDriver game({.form = look.form});
        MakeLevel(game.EnterAsGuest(), "Kept");
        game.OpenOwnLevels().Run(1);
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_own_levels_card_{}.png", look.Name())));
        // The list holds one level, and the last row is taken as its card.
        const Ref<SceneObject> card =
            game.Find("LevelFileList")->GetComponentsInChildren<LevelFileListItem>().back()->levelControls;
        List<std::pair<const char*, Rect>> controls;
        for (const char* name : {"levelIcon", "LevelNameTxt", "ModeText", "renameBtn", "DateTxT", "uploadBtn",
                                 "playBtn", "editBtn", "copyLevelBtn", "deleteBtn"})
            controls.emplace_back(name, ScreenRectOf(card->FindDeep(name)));
        const Rect whole = ScreenRectOf(card);
        // Compares each pair once, j starting after i: ten controls make 45 pairs. Sideways, each
        // must also lie within the card, with half a pixel of room for rounding on the right.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const auto& [name, place] = controls[i];
            EXPECT_TRUE(place.x >= whole.x && place.Max().x <= whole.Max().x + 0.5f)
                << name << ", " << look.Name();
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(place.Overlaps(controls[j].second))
                    << name << " and " << controls[j].first << ", " << look.Name();
        }
        const auto* date = card->FindDeep("DateTxT")->GetComponent<engine::Text>().Get();
        // Both widths are in the text's own units, not in pixels, so the comparison holds at any
        // scale of the screen.
        EXPECT_LE(date->PreferredWidth(), engine::RectTransform::Of(*date->Owner())->LocalRect().width + 0.5f)
            << "the date is whole, " << look.Name();
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("LevelFileList")) << "Back leaves the list, " << look.Name();
    });
    engine::Localization::SetLanguage("en");
}

TEST(OwnLevels, AWideScreensRowOfCardsReachesItsEdges) {
    for (const auto& [form, window] : {std::pair(engine::Form::Phone, engine::Vec2i(2340, 1080)),
                                       std::pair(engine::Form::Phone, engine::Vec2i(2160, 1080)),
                                       std::pair(engine::Form::Desktop, engine::Vec2i(1280, 720))}) {
        GameDriver game({.form = form, .windowSize = window});
        game.EnterAsGuest();
        for (const char* name : {"Reeds", "Dusk", "Kept", "Mire"}) game.CreateLevel(name).Click("ReturnBtn");
        game.OpenOwnLevels().Run(1);
        const std::string look = fmt::format("{}x{}", window.x, window.y);
        game.SavePng(engine::test::PicturePath(fmt::format("hollowmere_own_levels_wide_{}.png", look)));
        const Ref<SceneObject> viewport = game.Find("LevelFileList/Viewport");
        const Rect room = ScreenRectOf(viewport);
        // The two start at the opposite edges so that the first card moves them. Without cards
        // they would stay there, and the margins, as wide as the viewport, would fail the checks.
        float left = room.Max().x, right = room.x;
        for (const auto& row : game.Find("LevelFileList")->GetComponentsInChildren<LevelFileListItem>()) {
            left = std::min(left, ScreenRectOf(row->Owner()).x);
            right = std::max(right, ScreenRectOf(row->Owner()).Max().x);
        }
        // In pixels: the layout's gap between two cards.
        const float spacing =
            game.Find("LevelFileList/Levels")->GetComponent<engine::GridLayout>()->spacing.x * room.width /
            engine::RectTransform::Of(*viewport)->LocalRect().width;
        // A margin as wide as the gap passes, a wider one does not. The gap is set in layout units
        // and scaled by the viewport's two widths: 20 units in a viewport of 1000, shown 2000
        // pixels wide, would make 40 pixels.
        EXPECT_LE(left - room.x, spacing) << look;
        EXPECT_LE(room.Max().x - right, spacing) << look;
    }
}

TEST(OwnLevels, EachOpeningAsksForTheProducerFiguresOnce) {
    GameDriver game;
    game.EnterAsGuest();
    int asked = 0;
    // Counts finished commands rather than sent ones, and ignores those of other kinds. The count
    // runs through the whole test, so each later step expects one more.
    NetManager::GetInstance()->CommandDoneEvent += [&](const Ptr<RequestMessage>& command) {
        if (command->GetCmdID() == CmdId::ProducerLevel) ++asked;
    };
    // The answers come in their own time: wait for each, then make sure that no second one follows.
    const auto expectAsked = [&](int times) {
        game.WaitUntil("the producer figures are answered", [&] { return asked >= times; });
        game.Run(2);
        EXPECT_EQ(asked, times);
    };
    game.OpenOwnLevels();
    expectAsked(1);
    game.Click("LevelFileList/closeBtn");
    game.OpenOwnLevels();
    expectAsked(2);
    // Coming back from the editor opens the list once more.
    game.CreateLevel("Run").Click("ReturnBtn");
    game.WaitFor("LevelFileList");
    expectAsked(3);
    // So does the creator's card of the list.
    game.Click("ProducerBtn");
    expectAsked(4);
}

TEST(OwnLevels, ANameMustBeNeitherBlankNorTaken) {
    GameDriver game;
    game.EnterAsGuest();
    for (const char* name : {"Run", "Dusk"}) game.CreateLevel(name).Click("ReturnBtn");
    game.ClickOnLevel("Dusk", "renameBtn");
    // The two complaints close by different buttons, so each row brings its own.
    for (const auto& [name, complaint, button] :
         {std::array{"   ", "level_create_name_null", "Alert/ReturnBtn"},
          {"Run", "level_create_name_exist", "Alert/OkBtn"}}) {
        game.TypeInto("CreateLevelInfoPanel/inputField", name);
        game.Click("CreateLevelInfoPanel/confirmBtn");
        EXPECT_TRUE(game.ShowsText(engine::Localization::Translate(complaint)));
        game.Click(button);
    }
    game.Click("CreateLevelInfoPanel/cancelBtn");
    // An empty new id is how a refused copy is reported; nothing may be added to the list for it.
    LevelManager::GetInstance()->LevelCopyComplete("any", "");
    EXPECT_THAT(Listed(game), ElementsAre("Dusk", "Run"));
}

TEST(OwnLevels, EachCardSaysItsLevelsKindAndANewLevelIsOfferedANameThatFitsEveryKind) {
    for (const char* language : {"en", "zh_CN"}) {
        GameDriver game;
        engine::Localization::SetLanguage(language);
        game.EnterAsGuest();
        for (const auto& [mode, name] :
             {std::pair("parkourBtn", "Reeds"), std::pair("rungActionBtn", "Burrow")}) {
            game.OpenOwnLevels().Click("createLevelBtn");
            game.Click(mode);
            const std::string offered =
                game.Find("CreateLevelInfoPanel/inputField")->GetComponent<engine::InputField>()->GetText();
            // The second level is offered 000 as well: the first was given the name "Reeds", so
            // the number is still free.
            EXPECT_EQ(offered, engine::Localization::Translate("level_create_level") + " 000") << language;
            EXPECT_EQ(offered.find("run"), std::string::npos) << offered;
            game.TypeInto("CreateLevelInfoPanel/inputField", name);
            game.Click("CreateLevelInfoPanel/confirmBtn");
            game.Click("DirectEditBtn");
            game.WaitForEditor().Click("ReturnBtn");
        }
        std::map<std::string, std::string> kinds;
        // A card without a visible ModeText gets no entry, so the comparison below fails by its
        // missing name rather than by an empty caption.
        for (const auto& row :
             game.OpenOwnLevels().Find("LevelFileList")->GetComponentsInChildren<LevelFileListItem>())
            if (const Ref<SceneObject> said = row->Owner()->FindDeep("ModeText");
                row->GetLevelInfo() && said && said->IsActiveInHierarchy())
                kinds[row->GetLevelInfo()->Name] = said->GetComponent<engine::Text>()->GetText();
        game.SavePng(engine::test::PicturePath(fmt::format("hollowmere_own_levels_kinds_{}.png", language)));
        EXPECT_THAT(kinds,
                    ElementsAre(std::pair("Burrow", engine::Localization::Translate("level_mode_free")),
                                std::pair("Reeds", engine::Localization::Translate("level_mode_parkour"))))
            << language;
        engine::Localization::SetLanguage("en");
    }
}

TEST(OwnLevels, AtTheLimitTheCreateRowStaysAndItAndACopySayThatNoMoreFit) {
    GameDriver game;
    game.EnterAsGuest();
    // Installed by the driver, with the ids 1 to 100, instead of being made in the editor one by
    // one. The later steps name the level to copy by its id.
    for (int i = 1; i <= 100; ++i)
        LevelDriver::Install(HandMadeLevel{.name = fmt::format("Run {}", i)}, std::to_string(i));
    const std::string full = engine::Localization::Translate("own_levels_full");
    game.OpenOwnLevels().Click("createLevelBtn");
    EXPECT_TRUE(game.ShowsText(full));
    game.Click("Alert/ReturnBtn");
    game.ClickOnLevel("Run 1", "copyLevelBtn");
    EXPECT_TRUE(game.ShowsText(full));
    game.Click("Alert/ReturnBtn");
    EXPECT_EQ(Listed(game).Count(), 100);

    // The other ways of making a level, "Make with the same music" among them, refuse with the same words.
    LevelManager& levels = *LevelManager::GetInstance();
    const Ptr<AudioSavedInfo> music = levels.GetLocalLevelHandler()->GetLevelInfo("1")->AudioSavedInfoData;
    // Stands for "no report yet"; a refusal reports an empty id, so the two cannot be mixed up.
    std::string copied = "none";
    levels.LevelCopyComplete += [&](const std::string&, const std::string& newId) { copied = newId; };
    // The first two tell of the refusal by what they return. The result of the copy is not looked
    // at here; its refusal is read from copied after the loop.
    const std::function<void()> ways[] = {
        [&] { EXPECT_FALSE(levels.CreateLevel("Same music", music, LevelMode::Parkour)); },
        [&] { EXPECT_FALSE(levels.CreateLevel("Empty", LevelMode::Parkour)); },
        [&] { levels.CopyLocalLevel("1", "Copy"); },
    };
    for (const auto& way : ways) {
        way();
        game.Run(1);
        EXPECT_TRUE(game.ShowsText(full));
        game.Click("Alert/ReturnBtn");
    }
    EXPECT_EQ(copied, "");
    EXPECT_EQ(levels.GetAllLevelInfo().Count(), 100);

    // Levels beyond the most, as an older program may have left them, are all listed.
    LevelDriver::Install(HandMadeLevel{.name = "Run 101"}, "101");
    // The limit holds for making levels, not for showing them. The list was filled before this one
    // was installed, so it has to be refreshed.
    game.Find("LevelFileList")->GetComponent<LevelFileList>()->Refresh();
    EXPECT_EQ(Listed(game).Count(), 101);
}

TEST(OwnLevels, TwoCopiesAskedForAtTheLastFreePlaceMakeOneLevel) {
    GameDriver game;
    game.EnterAsGuest();
    // Stops one short of the most, which leaves a single free place.
    for (int i = 1; i < LevelManager::kOwnLevelMax; ++i)
        LevelDriver::Install(HandMadeLevel{.name = fmt::format("Run {}", i)}, std::to_string(i));
    LevelManager& levels = *LevelManager::GetInstance();
    List<std::string> copies;
    levels.LevelCopyComplete +=
        [&](const std::string&, const std::string& newId) { copies.push_back(newId); };
    // The second is asked for while the first still runs in the background.
    levels.CopyLocalLevel("1", "First");
    levels.CopyLocalLevel("1", "Second");
    game.WaitUntil("both copies are over", [&] { return copies.Count() == 2; });

    // The reports come in the order in which the copies end. The second request is refused at
    // once, while the first still runs in the background, so index 0 belongs to the second. A copy
    // that is still running thus already counts as taking the last place.
    EXPECT_EQ(copies[0], "") << "refused at once";
    EXPECT_NE(copies[1], "");
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("own_levels_full")));
    EXPECT_EQ(levels.GetAllLevelInfo().Count(), LevelManager::kOwnLevelMax);
}

TEST(OwnLevels, ACopyTakesTheNextFreeNumber) {
    // A number in brackets is counted on: "Run (7)" leads to 8, and for "Run" the first number
    // that "Run (1)" and "Run (2)" leave free is 3. Letters in the brackets, or no blank between
    // name and bracket, make them part of the name, which gets its own " (1)". The last case goes
    // past the largest signed 32-bit number and must not wrap to a negative one.
    const std::pair<std::string, std::string> cases[] = {{"Run", "Run (3)"},
                                                         {"Run (7)", "Run (8)"},
                                                         {"Run (x)", "Run (x) (1)"},
                                                         {"Run(3)", "Run(3) (1)"},
                                                         {"(2147483647)", "(2147483648)"}};
    for (const auto& [name, copy] : cases) EXPECT_EQ(NameOfCopy(name, {"Run (1)", "Run (2)"}), copy);
}

TEST(OwnLevels, OneStartsWithTheRunnerWholeAtTheStagesLeftEdge) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        GameDriver game({.form = form});
        game.EnterAsGuest();
        MakeLevel(game, "Reeds");
        game.ClickOnLevel("Reeds", "playBtn");
        game.WaitFor("ReadyUI/Ready");
        // Taken while "Ready" is on show, before the run moves on, and in the same world
        // coordinates as the renderers' bounds below.
        const Rect view = GameApplication::Current().AppCamera()->GetViewBounds();
        const Ptr<Player> runner = ObjectManager::GetInstance()->GetPlayer();
        ASSERT_LT(runner->GetPosition().x, 1) << "a new level starts at the left edge";
        // Each enabled part is measured, not just the player's position, which could be inside the
        // view while an arm or a foot is cut off.
        for (const auto& renderer : runner->GetContainer()->GetComponentsInChildren<engine::Renderer>())
            if (renderer->IsEnabled())
                EXPECT_GE(renderer->WorldBounds().Min().x, view.x - 0.01f) << renderer->Owner()->Name();
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_own_level_start_{}.png", engine::test::PictureNameOf(form))));
    }
}

TEST(PauseMenu, ContinuesAfterACountdownReplaysAndQuitsToTheList) {
    GameDriver game;
    MakeLevel(game.EnterAsGuest(), "Run");
    Play(game, "Run");
    game.WaitUntil("the coin is counted", [&] { return game.ShowsText("1"); });
    game.Click("PlayPauseBtn");
    EXPECT_TRUE(game.ShowsText("Run"));

    game.Click("ContinueBtn");
    // The countdown ends between 2.5 and 3.2 seconds: still paused here, running after another
    // 0.7.
    game.Run(2.5);
    EXPECT_TRUE(LevelManager::GetInstance()->IsLevelPaused());
    game.Run(0.7);
    EXPECT_FALSE(LevelManager::GetInstance()->IsLevelPaused());

    game.Click("PlayPauseBtn");
    game.Click("ReplayBtn");
    // A replay begins with the count empty, so the "1" of the coin has to go.
    EXPECT_FALSE(game.ShowsText("1"));
    game.WaitUntil("the run starts again", [] { return LevelManager::GetInstance()->IsLevelStarted; });
    game.Click("PlayPauseBtn");
    game.Click("PlayPauseOptionPanel/QuitBtn");
    game.WaitFor("LevelFileList");
    // Quitting from a pause must not leave the game's time stopped or slowed for the screens that
    // follow.
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(PauseMenu, LeavesNoWordOfTheStartHalfFadedBehindItAndStartsTheShowAgainOnReplay) {
    GameDriver game;
    MakeLevel(game.EnterAsGuest(), "Run");
    Play(game, "Run");
    // Pauses while the later word of the start is on show, which is when it could be caught half
    // faded.
    game.WaitFor("ReadyUI/Go");
    game.Press(engine::Key::Escape);
    game.WaitFor("ReplayBtn");
    game.Run(1);
    EXPECT_FALSE(game.IsShown("ReadyUI/Go")) << "the paused start's word stands behind the pause no more";
    game.Click("ReplayBtn");
    game.Frames(2);
    EXPECT_TRUE(game.IsShown("ReadyUI/Ready"));
    EXPECT_FALSE(game.IsShown("ReadyUI/Go")) << "a start again begins at its first word";
}

TEST(Lessons, OnlyARunnerLevelTeachesTheRunnersJump) {
    GameDriver game;
    game.Click("GuestLoginBtn");
    game.WaitFor("StartGamePanel");
    for (const auto& [name, mode] : {std::pair("Walk", "rungActionBtn"), {"Fly", "flightShootBtn"}}) {
        MakeLevel(game, name, mode);
        Play(game, name);
        EXPECT_FALSE(game.IsShown("JumpImage")) << name;
        game.Click("PlayPauseBtn");
        game.Click("PlayPauseOptionPanel/QuitBtn");
        game.WaitFor("LevelFileList");
    }
    // Without a level that does show it, a JumpImage gone missing altogether would pass the checks
    // above.
    MakeLevel(game, "Run");
    game.ClickOnLevel("Run", "playBtn");
    game.WaitFor("JumpImage");
}

TEST(PhoneEditor, AChosenPageFoldsItsTabsAndNoToolOffersAKey) {
    for (const auto& [form, eraserKey] : {std::pair(engine::Form::Desktop, "E"), {engine::Form::Phone, ""}}) {
        GameDriver game({.form = form});
        game.EnterAsGuest().CreateLevel("Run");
        EXPECT_EQ(game.Find("EraserBtn/Key")->GetComponent<engine::Text>()->GetText(), eraserKey);
        if (form != engine::Form::Phone) continue;
        game.Click("unfoldToggle");
        game.Click("page_triggers");
        EXPECT_FALSE(game.IsShown("toggleListParent")) << "the tabs would hide the stage";
    }
}

TEST(EditorView, OpensAgainAtTheZoomThatItWasLeftAtAfterAPlay) {
    GameDriver game;
    MakeLevel(game.EnterAsGuest(), "Run");
    const auto zoom = [] { return GameApplication::Current().AppCamera()->GetViewLevel(); };
    game.EditLevel("Run").Click("ZoomIn");
    game.Click("ZoomIn");
    // Noted before the editor is left. The run in between is seen through the same AppCamera, so
    // its view could replace this zoom.
    const int left = zoom();
    game.Click("ReturnBtn");
    Play(game, "Run");
    game.Click("PlayPauseBtn");
    game.Click("PlayPauseOptionPanel/QuitBtn");
    game.EditLevel("Run");
    EXPECT_EQ(zoom(), left);
}

TEST(EditorBadge, TheLevelsKindStandsClearOfTheSavedNoteAndOfTheMoreMenu) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        GameDriver game({.form = form});
        game.EnterAsGuest().CreateLevel("Run");
        const auto rectOf = [&](std::string_view path) {
            return engine::RectTransform::Of(*game.Find(path))->ScreenRect();
        };
        game.Click("SaveLevelBtn");
        game.Run(0.4);
        EXPECT_FALSE(rectOf("LevelModeBadge").Overlaps(rectOf("Pill"))) << testing::PrintToString(form);
        if (form != engine::Form::Phone) continue;
        game.Click("UnfoldBtn/toggle");
        for (const char* button : {"SettingBtn", "SelectBackgroundBtn", "HelpBtn", "EditMusicBtn"})
            EXPECT_FALSE(rectOf("LevelModeBadge").Overlaps(rectOf(button))) << button;
    }
}

TEST(PhoneEditor, TheMoreMenuFoldsAgainWhenOneOfItsButtonsIsPressedOrTheStageIsTapped) {
    GameDriver game({.form = engine::Form::Phone});
    game.EnterAsGuest().CreateLevel("Run");
    game.Click("UnfoldBtn/toggle");
    ASSERT_TRUE(game.IsShown("UnfoldBtn/parent"));
    // Tapping the stage and pressing a button are two ways to fold the menu, so it is opened anew
    // for each.
    game.ClickCell({12, 8});
    EXPECT_FALSE(game.IsShown("UnfoldBtn/parent"));
    game.Click("UnfoldBtn/toggle");
    game.Click("HelpBtn");
    EXPECT_FALSE(game.IsShown("UnfoldBtn/parent"));
    game.Click("EditHelpPanel/closeBtn");
    EXPECT_FALSE(game.IsShown("EditHelpPanel"));
}

TEST(TouchControls, EachSchemeMakesTheRunnerJumpAndTheChoiceIsKept) {
    GameDriver game({.form = engine::Form::Phone});
    // Waits for the ground first: a runner still in the air from an earlier jump would count as
    // having jumped, whatever the tap did.
    const auto jumpsAt = [&](Vec2 point) {
        game.WaitUntil("the runner stands", [] { return Player::CurrentPlayer()->IsOnGround(); });
        game.ClickAt(point);
        game.Frames(3);
        return !Player::CurrentPlayer()->IsOnGround();
    };
    MakeLevel(game.EnterAsGuest(), "Run");
    Play(game, "Run");
    // The edge of the area that makes the runner jump lies between 600 and 640 at this height.
    EXPECT_FALSE(jumpsAt({600, 400}));
    EXPECT_TRUE(jumpsAt({640, 400}));

    game.Click("PlayPauseBtn");
    RequireModule<UIModule>().GetPanelController()->ShowPanel<AttackModePanelController>();
    game.Click("AttackModePanelController/model1");
    Play(game.Restart().EnterAsGuest(), "Run");
    // The point that made the runner jump before the choice does nothing now, after a restart, so
    // the new scheme is in force and was stored.
    EXPECT_FALSE(jumpsAt({640, 400}));
    EXPECT_TRUE(jumpsAt(game.Find("JumpBtn")->Position() + Vec3(-10, 10, 0)));
}

TEST(TouchControls, TheRunnerWalksOnlyWhileAFingerRestsOnAMoveArea) {
    GameDriver game({.form = engine::Form::Phone});
    MakeLevel(game.EnterAsGuest(), "Walk", "rungActionBtn");
    Play(game, "Walk");
    // In a level of this kind the runner stands still until moved, so the distance measured comes
    // from the finger.
    const auto distanceIn = [&](double seconds) {
        const float before = Player::CurrentPlayer()->GetPosition().x;
        game.Run(seconds);
        return Player::CurrentPlayer()->GetPosition().x - before;
    };
    const Vec2 area = Vec2(game.Find("RightBtn")->Position()) + Vec2(0, 20);
    game.Post(engine::FingerEvent{1, area});
    EXPECT_GT(distanceIn(0.5), 1);
    // The third value, false, lifts the finger; the half second after it lets the runner come to
    // rest before the distance is measured again.
    game.Post(engine::FingerEvent{1, area, false});
    game.Run(0.5);
    EXPECT_NEAR(distanceIn(0.5), 0, 0.01);
}

} // namespace
} // namespace Script
