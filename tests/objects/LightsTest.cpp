/*
 * Checks how glow tiles, their switch, stars and symbols look and blink, from the editor's panels
 * to a played level. The editor tests put objects into a BuildingGame, click and type in the
 * panel, then read two things: the object's record, for what was saved, and its renderers, for
 * what is shown. A blink changes shared materials or colour overrides, so the looks at rest are
 * read first and compared again once the run has stopped. The phone tests build their own game in
 * phone form, and the played ones skip the editor and start from stored records.
 */
#include "editor/properties/lights/CustomBlockPanel.h"
#include "editor/properties/lights/SuperContinuousBlockPanel.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "objects/BuildingGame.h"
#include "objects/model/records/BlockRecords.h"
#include "shell/ui/UIModule.h"
#include "support/LevelGame.h"
#include "support/TempFolder.h"

namespace Script {
namespace {

using testing::ElementsAre;

// Source ids. Put builds an object from one, and a switch keeps one in its sourceId to say which
// kind of tile it drives.
constexpr int kGlowTile = 11, kLatticeTile = 12, kSwitch = 13, kStar = 16, kSymbol = 19;

// Both bases have a member named Run, so a plain Run(...) in a test would be ambiguous without the
// using line below. GoogleTest builds the fixture anew for each test, so each starts with a game
// of its own; the phone tests are plain TESTs because they pass other constructor arguments.
class Lights : public testing::Test, public BuildingGame {
protected:
    using BuildingGame::Run;

    // The name must be that of a child somewhere below the content, and that child must carry a
    // renderer: both results are dereferenced at once.
    static engine::Renderer& Piece(const Ptr<EditObject>& object, const char* name) {
        return *object->GetContent()->FindDeep(name)->GetComponent<engine::Renderer>();
    }
    // Gives the first letter of each side whose border is switched on, in the fixed order up,
    // right, down, left. A tile joined to its right neighbour alone gives "udl".
    static std::string Borders(const Ptr<EditObject>& tile) {
        std::string shown;
        for (const char* side : {"up", "right", "down", "left"})
            if (tile->GetContent()->FindDeep(side)->IsActiveSelf()) shown += side[0];
        return shown;
    }
    // Waits half a second after the call, so that callers can look up rows and buttons straight
    // away.
    void OpenPanel(ObjectType type, const Ptr<EditObject>& object) {
        RequireModule<UIModule>().ShowEditPanel(type, object.As<IPanelEditableObject>());
        Run(0.5);
    }
    /// Answers what the field shows afterwards.
    std::string Enter(const std::string& row, const std::string& text) {
        // Calls the field's end-of-edit handler itself, after the text is set, since that handler
        // is what takes or corrects the value. The text is read back last for this reason: "9" may
        // come back as "5.00".
        const auto field = Find(row)->GetComponent<NumberRow>()->field;
        field->SetText(text);
        field->onEndEdit(text);
        return field->GetText();
    }
};

TEST_F(Lights, TilesOfOneKindShareTheirOutlineUntilOneMovesOrGoes) {
    const auto left = Put(kGlowTile, {8, 5}), middle = Put(kGlowTile, {9, 5}),
               right = Put(kGlowTile, {10, 5});
    // A tile of another kind directly above the middle one. It must not join, so the middle tile
    // keeps its upper border and reads "ud", open to the left and right alone.
    Put(kLatticeTile, {9, 6});
    const auto borders = [&] { return List<std::string>{Borders(left), Borders(middle), Borders(right)}; };
    EXPECT_THAT(borders(), ElementsAre("udl", "ud", "urd"));

    // The right tile now stands on the left one, at (8, 6). The left tile loses its upper border,
    // the middle one gains a right border, and the moved tile is open downwards only, because its
    // right neighbour is the lattice tile.
    DragCells({10, 5}, {8, 6});
    EXPECT_THAT(borders(), ElementsAre("dl", "urd", "url"));
    EditAction::RemoveObject(middle);
    Frames(2);
    EXPECT_EQ(Borders(left), "rdl");
}

TEST_F(Lights, ASwitchIsSetInItsPanelAndBlinksItsTilesOnlyDuringTheRun) {
    const auto other = Put(kLatticeTile, {12, 7}), tile = Put(kGlowTile, {10, 7}),
               controller = Put(kSwitch, {6, 7});
    // A reference to the live record, not a copy, so the checks below see what each save has
    // written to it.
    const auto& record = controller->Record<SuperContinuousBlockControllerData>();
    OpenPanel(ObjectType::SuperContinuousBlockController, controller);
    Enter("bg/duration", "3");
    Click("SuperContinuousBlockPanel/closeBtn");
    // The 3 typed above is gone: closing without saving leaves the record as it was.
    EXPECT_EQ(std::pair(record.sourceId, record.bgBlinkDuration), std::pair(0, 1.0f));

    OpenPanel(ObjectType::SuperContinuousBlockController, controller);
    // The dropdown takes the position of an entry, not a source id. Entry 1 is the glow tile,
    // which the record then holds as 11.
    Find("sourceIdDropdown")->GetComponent<engine::Dropdown>()->SetValue(1);
    EXPECT_EQ(Enter("border/delay", "9"), "5.00");
    // Text that is no number brings back the value from before the edit.
    EXPECT_EQ(Enter("bg/duration", "soon"), "1.00");
    // The minimum alone is typed, yet the saved maximum is 1.5 as well: it does not stay below the
    // minimum. With both ends equal the blink has one brightness, which is what allows the exact
    // colour check during the run.
    Enter("bg/valueMin", "1.5");
    Click("bg/firstColor");
    Find("colorPanel/colorPicker")->GetComponent<engine::ColorPicker>()->SetColor({1, 0, 0, 1});
    Click("comfirmColor");
    Click("SuperContinuousBlockPanel/saveBtn");
    EXPECT_EQ(std::tuple(record.sourceId, record.borderBlinkDelay, record.bgBlinkValueMax),
              std::tuple(kGlowTile, 5.0f, 1.5f));

    const auto faces = [&] {
        return std::pair(Piece(tile, "middle").SharedMaterial()->color,
                         Piece(other, "middle").SharedMaterial()->color);
    };
    const auto atRest = faces();
    StartTest();
    WaitUntil("the runner has passed", [&] { return Feet().x > 8; });
    // Red times the brightness of 1.5 gives 1.5 in the red channel. The lattice tile is not of the
    // switch's source and keeps its colour.
    EXPECT_EQ(faces(), std::pair(Color{1.5f, 0, 0, 1}, atRest.second));
    StopTest();
    EXPECT_EQ(faces(), atRest);
}

TEST(PhoneLights, AGroupThatFollowsTheMusicShrinksAndTheColourSheetTakesThePanelsPlace) {
    BuildingGame game(LevelMode::Parkour, engine::Form::Phone);
    const auto controller = game.Put(kSwitch, {6, 7});
    RequireModule<UIModule>().ShowEditPanel(ObjectType::SuperContinuousBlockController,
                                            controller.As<IPanelEditableObject>());
    game.Run(0.5);
    // Finds the group again on each call, so the height is that of the moment. The first click on
    // the toggle takes it from 900 to 240, the second one back.
    const auto height = [&] { return engine::RectTransform::Of(*game.Find("border"))->Size().y; };
    game.Click("border/audioToggle");
    EXPECT_EQ(height(), 240);
    game.Click("border/audioToggle");
    EXPECT_EQ(height(), 900);

    game.Click("border/firstColor");
    EXPECT_TRUE(game.IsShown("colorPanel") && !game.IsShown("contextObj"));
    game.Click("comfirmColor");
    EXPECT_TRUE(game.IsShown("contextObj") && !game.IsShown("colorPanel"));

    // A tap beside the sheet, and the back key, close the sheet alone; then the panel.
    const auto panelShown = [&] { return game.IsShown("MobileSuperContinuousBlockPanel"); };
    // The first round closes the colour sheet by a tap near the screen's corner, the second by the
    // back key. The panel must still be there after each.
    for (const bool byKey : {false, true}) {
        game.Click("border/firstColor");
        if (byKey)
            game.Press(engine::Key::Escape);
        else
            game.ClickAt({8, 8});
        EXPECT_TRUE(panelShown() && game.IsShown("contextObj") && !game.IsShown("colorPanel")) << byKey;
    }
    game.ClickAt({8, 8});
    EXPECT_FALSE(game.IsShown("contextObj"));
    // Opened again because the tap above has closed it, and the back key has to be tried on a
    // panel without a sheet.
    RequireModule<UIModule>().ShowEditPanel(ObjectType::SuperContinuousBlockController,
                                            controller.As<IPanelEditableObject>());
    game.Run(0.5);
    game.Press(engine::Key::Escape);
    EXPECT_FALSE(panelShown());
}

TEST(PhoneLights, TheSwitchsTitleFollowsALanguageChosenWhileItsPanelIsOpen) {
    BuildingGame game(LevelMode::Parkour, engine::Form::Phone);
    const auto controller = game.Put(kSwitch, {6, 7});
    // Sets the language before the panel is shown, so this gives the title of a panel opened in
    // that language.
    const auto title = [&](const char* language) {
        engine::Localization::SetLanguage(language);
        RequireModule<UIModule>().ShowEditPanel(ObjectType::SuperContinuousBlockController,
                                                controller.As<IPanelEditableObject>());
        game.Run(0.5);
        return game.Find("MobileSuperContinuousBlockPanel/title")->GetComponent<engine::Text>()->GetText();
    };
    const std::string chinese = title("zh");
    game.Press(engine::Key::Escape);
    // If both languages had the same title, the check after the switch below would pass without
    // proving anything.
    ASSERT_NE(title("en"), chinese);

    // The panel stays open from the English call, so its title has to change by itself within one
    // frame.
    engine::Localization::SetLanguage("zh");
    game.Frames();
    EXPECT_EQ(game.Find("MobileSuperContinuousBlockPanel/title")->GetComponent<engine::Text>()->GetText(),
              chinese);
    game.SavePng(engine::test::PicturePath("hollowmere_phone_switch_title_zh.png"));
    game.Press(engine::Key::Escape);
    EXPECT_FALSE(game.IsShown("MobileSuperContinuousBlockPanel"));
    // The language is global state that outlives this game, so it is set back for the tests that
    // follow.
    engine::Localization::SetLanguage("en");
}

TEST_F(Lights, AShapeTakesItsPanelsValuesBlinksAndTurnsInPlayAndRestsAfterwards) {
    constexpr Color kFaint{0, 1, 0, 0.5f};
    const auto star = Put(kStar, {12, 7});
    auto& record = star->Record<CustomBlockData>();
    // Set before the panel opens, so that saving has to carry the half-transparent colour through
    // the panel unchanged.
    record.color = kFaint;
    OpenPanel(ObjectType::CustomBlock, star);
    for (const char* toggle :
         {"enableBlinkToggle", "enableRotateToggle", "enableAudioBlinkToggle", "enableColliderBlinkToggle"})
        Click(toggle);
    // Held to the lower limit of -5, as the switch's delay is held to its upper one.
    EXPECT_EQ(Enter("collideXOffset", "-8"), "-5.00");
    Click("enableColliderBlinkToggle");
    Enter("blinkDuration", "");
    Enter("rotateSpeed", "90");
    Click("CustomBlockPanel/saveBtn");
    EXPECT_EQ(std::tuple(record.color, record.enableAudioBlink, record.blinkDuration),
              std::tuple(kFaint, false, 1.0f));

    // The colour override has to be set, at rest too, as it is dereferenced here.
    const auto looks = [&] {
        return std::pair(*Piece(star, "target").colorOverride, star->GetContainer()->Rotation());
    };
    const auto atRest = looks();
    StartTest();
    // StartTest has already run half a second, so this looks 0.75 seconds into a blink whose
    // duration is 1.
    Run(0.25);
    EXPECT_NEAR(looks().first.g, 0.5, 0.15);
    EXPECT_NE(looks().second, atRest.second);
    StopTest();
    // Some more time after the stop shows that the star stays at rest and is not blinking on.
    Run(0.3);
    EXPECT_EQ(looks(), atRest);

    // Changed in the record directly, without the panel. The star is then dark from the start of
    // the run until it flashes.
    record.enableCollideBlink = true;
    StartTest();
    EXPECT_EQ(looks().first.g, 0);
    WaitUntil("it flashes", [&] { return looks().first.g > 0.9; });
}

TEST_F(Lights, ASymbolFollowsItsPanelAtOnceAndIsPutBackUnlessSaved) {
    const auto symbol = Put(kSymbol, {10, 6});
    const Ref<SceneObject> picture = Piece(symbol, "target").Owner();
    const std::string placed = symbol->GetDataString();
    const auto edit = [&] {
        OpenPanel(ObjectType::CustomSymbolBlock, symbol);
        for (const char* button :
             {"nextBtn", "nextBtn", "symbolPanel/leaf", "biggerBtn", "zOrderLowerBtn", "zOrderLowerBtn"})
            Click(button);
        Enter("offsetX", "1.5");
        // The picture follows before anything is saved: an offset of 1.5 takes it from x 10.5 to
        // 12, and two clicks on the lower button take its z from 0.45 to 1.75.
        EXPECT_TRUE(ShowsText("2 / 2") && engine::Approximately(picture->Position(), Vec3(12, 6.5f, 1.75f)));
        Click("functionToggle");
        Enter("angle", "500");
    };
    edit();
    Click("CustomSymbolBlockPanel/closeBtn");
    EXPECT_EQ(symbol->GetDataString(), placed);
    EXPECT_TRUE(engine::Approximately(picture->Position(), Vec3(10.5f, 6.5f, 0.45f)));

    edit();
    Click("CustomSymbolBlockPanel/saveBtn");
    const auto& record = symbol->Record<CustomSymbolBlockData>();
    EXPECT_EQ(record.spriteName, "leaf");
    // The stored values differ from what was typed: the offset of 1.5 is kept as -1.5, and the
    // angle of 500 is held to 360.
    EXPECT_EQ(std::tuple(record.scale, record.offset.x, record.zOrder, record.angle),
              std::tuple(1.25f, -1.5f, -0.002f, 360.0f));
}

using PlayedLights = LevelGame;

/// Glow tiles, their switch, and a symbol that flashes as the runner reaches it.
HandMadeLevel LitLevel() {
    HandMadeLevel level;
    // The 11 is kGlowTile. The switch stands before the symbol on the runner's way, so the tiles
    // are already blinking when the symbol flashes.
    level.Put(kGlowTile, 12, 7).Put(kGlowTile, 13, 7).Place(kSwitch, {4.5f, 7.5f}, R"({"sourceId": 11})");
    level.Place(kSymbol, {10.5f, 7.5f},
                R"({"spriteName": "unknown", "enableBlink": true, "enableCollideBlink": true})");
    return level;
}

// Looks the first object of that kind up anew on each call, so nothing is held across a replay.
// The level must contain one.
Ref<engine::Renderer> LitPiece(ObjectType type, const char* name) {
    return ObjectManager::GetInstance()
        ->GetObjectListByType(type)
        .Values()
        .front()
        ->GetContent()
        ->FindDeep(name)
        ->GetComponent<engine::Renderer>();
}

TEST_F(PlayedLights, AreJoinedAndBlinkFromTheStoredRecords) {
    Play(LitLevel());
    const auto piece = LitPiece;
    // No right border on the first tile means that it has joined the second, although no editor
    // placed them.
    EXPECT_FALSE(piece(ObjectType::SuperContinuousBlock, "right")->Owner()->IsActiveSelf());
    const Color atRest = piece(ObjectType::SuperContinuousBlock, "middle")->SharedMaterial()->color;
    WaitUntil("the symbol flashes",
              [&] { return piece(ObjectType::CustomSymbolBlock, "target")->colorOverride->r > 0.9; });
    EXPECT_GT(Runner().GetPosition().x, 10.5);
    EXPECT_NE(piece(ObjectType::SuperContinuousBlock, "middle")->SharedMaterial()->color, atRest);
}

TEST_F(PlayedLights, FlashAndBlinkAgainInTheRunAfterAReplay) {
    Play(LitLevel());
    const auto flash = [] { return LitPiece(ObjectType::CustomSymbolBlock, "target")->colorOverride->r; };
    const auto tiles = [] {
        return LitPiece(ObjectType::SuperContinuousBlock, "middle")->SharedMaterial()->color;
    };
    const float waiting = flash();
    const Color atRest = tiles();
    WaitUntil("the runner is past the tiles", [] { return Runner().GetPosition().x > 14; });
    ASSERT_NE(tiles(), atRest);

    Levels().ReplayLevel();
    Await(Levels().LevelStartEvent);
    // Both looks must be back at their starting values before the second run reaches anything, or
    // the waits below could pass on what the first run left.
    EXPECT_EQ(flash(), waiting);
    EXPECT_EQ(tiles(), atRest);
    WaitUntil("the symbol flashes", [&] { return flash() > 0.9; });
    WaitUntil("the tiles blink", [&] { return tiles() != atRest; });
}

} // namespace
} // namespace Script
