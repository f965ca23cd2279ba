/*
 * Drives the editor as a player would, by clicks, keys and typed text, and then checks the records
 * of the placed objects or the stage data behind the screen. The property tests place a thing,
 * open its panel, edit it and often save and restart, so that the values checked are those read
 * back from storage. The background tests choose, import and delete pictures, feeding the file
 * picker by a drop event. Both fixtures are themselves the running game, and the tests that need a
 * phone or several languages make a game of their own. The level's modified flag tells whether a
 * panel changed anything, so it is cleared after placing.
 */
#include "content_editors/CustomBackgroundData.h"
#include "editor/EditingGame.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/TextRenderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/ParkourRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "support/TempFolder.h"

namespace Script {
namespace {

using engine::Key;

// Being both the fixture and the game, it starts each test with a new game and lets the helpers
// call the driver's methods directly.
class PropertyPanels : public testing::Test, public EditingGame {
protected:
    /// Leaves the level saved, so that only the panel can have changed it.
    void Place(const std::string& thing, engine::Vec2i cell = {6, 4}) {
        PickSource(thing).ClickCell(cell);
        // With a tool still in hand, the next click on a cell would be the tool's and not a
        // selection.
        PutToolAway();
        EditAction::SetIsLevelModified(false);
    }
    void OpenPanelAt(engine::Vec2i cell = {6, 4}) {
        PutToolAway();
        ClickCell(cell).Click("PropertyBtn");
    }
    // Return ends the edit, which is when a field's text is checked and brought within its range.
    // Tests that call TypeInto alone leave the edit to be ended by their next click.
    void Enter(std::string_view field, const std::string& text) {
        TypeInto(field, text);
        Press(Key::Return);
    }
    static EditorPanelController& Panels() { return *RequireModule<UIModule>().GetPanelController(); }
    std::string TextOf(std::string_view field) const {
        return Find(field)->GetComponent<engine::InputField>()->GetText();
    }
    void SaveAndReopen() {
        const std::string name = Levels().GetCurrentLevelInfo()->Name;
        // A panel that failed to mark the level as changed is caught here, before saving could
        // hide it. After the restart the objects are new ones, so call RecordOf again rather than
        // keep a reference from before.
        EXPECT_TRUE(EditAction::IsLevelModified());
        Click("SaveLevelBtn");
        Restart().EnterAsGuest().EditLevel(name);
    }
    /// That of the leftmost object of the type.
    template <class Data>
    static Data& RecordOf(ObjectType type) {
        const auto& objects = ObjectManager::GetInstance()->GetObjectListByType(type);
        // The projection compares objects by their x position. `std::ranges::min` needs at least
        // one element, so an object of this type must be in the level.
        return std::ranges::min(objects.Values(), {},
                                [](const auto& object) { return object->GetPosition().x; })
            ->template Record<Data>();
    }
};

TEST_F(PropertyPanels, LookingAtAPanelChangesNothing) {
    Place("super_spring");
    // Written straight into the record instead of through the panel. If the panel wrote its fields
    // back on opening or on Escape, either this number or the modified flag would give it away.
    RecordOf<SuperSpringData>(ObjectType::SuperSpring).bounceHeight = 900;
    OpenPanelAt();
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("SuperSpringPanel"));
    EXPECT_EQ(RecordOf<SuperSpringData>(ObjectType::SuperSpring).bounceHeight, 900);
    EXPECT_FALSE(EditAction::IsLevelModified());
}

TEST_F(PropertyPanels, EveryThingOpensItsPanelByButtonAndByKeyOrSaysItHasNone) {
    // Each thing is placed on this same cell, which is why the loop deletes one before it goes on
    // to the next.
    const engine::Vec2i cell{8, 5};
    int withPanel = 0, without = 0;
    for (const auto& source : DataConfigManager::GetInstance()->GetEditSourcePageListData()->SourceList) {
        const std::string name = source->NameKey;
        // The packs' things come with buying them.
        if (!name.starts_with("thing_") || source->PageName.starts_with("page_pack") ||
            !Supports(source->levelMode, LevelMode::Parkour))
            continue;
        SCOPED_TRACE(name);
        // Dropping the six characters of "thing_" leaves the name that Place expects: "thing_beat"
        // becomes "beat".
        Place(name.substr(6), cell);
        ClickCell(cell);
        // ADD_FAILURE records the fault without ending the test, so one thing that cannot be
        // chosen does not keep the rest from being tried.
        if (EditAction::GetSelectObjects().Count() != 1) {
            ADD_FAILURE() << "not chosen by a click on its cell";
            continue;
        }
        if (IsShown("PropertyBtn")) {
            ++withPanel;
            Click("PropertyBtn");
            EXPECT_TRUE(Panels().HasPanelShown()) << "by the button";
            // Each way of opening is followed by Escape; otherwise the panel left by the one
            // before would satisfy the next check.
            Press(Key::Escape);
            Press(Key::R);
            EXPECT_TRUE(Panels().HasPanelShown()) << "by the key";
            Press(Key::Escape);
            ClickAt(CellOnScreen(cell), engine::MouseButton::Right);
            EXPECT_TRUE(Panels().HasPanelShown()) << "by a right click";
            Press(Key::Escape);
        } else {
            ++without;
            const std::string none = engine::Localization::Translate("editor_no_properties");
            for (const bool byKey : {true, false}) {
                byKey ? Press(Key::R) : ClickAt(CellOnScreen(cell), engine::MouseButton::Right);
                EXPECT_TRUE(ShowsText(none)) << (byKey ? "by the key" : "by a right click");
                // The prompt from the key has to vanish first, or it would still be on the screen
                // and pass for the answer to the right click.
                WaitUntil("the prompt has gone", [&] { return !ShowsText(none); });
            }
        }
        Press(Key::Delete);
    }
    // These floors keep the test from passing on an empty loop, as it would if the filter above
    // came to skip all the sources.
    EXPECT_GT(withPanel, 10);
    EXPECT_GT(without, 10);
}

TEST_F(PropertyPanels, ASpringTakesNumbersWithinItsRanges) {
    Place("super_spring");
    OpenPanelAt();
    Enter("bounceHeightInputField", "7.5");
    // "-." is no number, so the field falls back to the 7.5 entered just before, and that is what
    // gets saved.
    Enter("bounceHeightInputField", "-.");
    // Above the range, so it is cut to the upper bound: 99 is saved as 10.
    Enter("resetDelayInputField", "99");
    Click("SuperSpringPanel/closeBtn");
    SaveAndReopen();
    EXPECT_EQ(RecordOf<SuperSpringData>(ObjectType::SuperSpring).bounceHeight, 7.5f);
    EXPECT_EQ(RecordOf<SuperSpringData>(ObjectType::SuperSpring).resetDelay, 10);
}

TEST_F(PropertyPanels, ABeatsMarkMovesOnOneAxisAtATime) {
    Place("beat");
    OpenPanelAt();
    Enter("inputFieldY", "-2");
    Enter("PositionHandlePanel/inputField", "1.5");
    // Entering the other axis must leave this one alone. The field shows two decimals, so the -2
    // typed reads "-2.00".
    EXPECT_EQ(TextOf("inputFieldY"), "-2.00");
    Click("PositionHandlePanel/closeBtn");
    SaveAndReopen();
    EXPECT_EQ(Vec2(RecordOf<BeatData>(ObjectType::BeatBlock).offset,
                   RecordOf<BeatData>(ObjectType::BeatBlock).offsetY),
              Vec2(1.5f, -2));
}

TEST_F(PropertyPanels, AZoomChangesOnlyOnSaving) {
    Click("ReturnBtn");
    CreateLevel("Free", "rungActionBtn");
    Place("zoom");
    // The order matters. The first pass leaves by the close button, so the second finds 100 in the
    // field again, which proves that nothing was kept; after a save it would no longer read 100.
    for (const char* button : {"CameraZoomingPanel/closeBtn", "CameraZoomingPanel/saveBtn"}) {
        OpenPanelAt();
        EXPECT_EQ(TextOf("zoomingRateInputField"), "100");
        Enter("zoomingRateInputField", "300");
        Enter("durationInputField", "0.05");
        // Below the range, so the field itself corrects 0.05 to 0.10 as soon as the edit ends.
        EXPECT_EQ(TextOf("durationInputField"), "0.10");
        Click(button);
    }
    SaveAndReopen();
    // The record does not hold the number in the field: the 300 typed is read back as 2.
    EXPECT_FLOAT_EQ(RecordOf<CameraZoomingBlockData>(ObjectType::CameraZoomingBlock).zoomingRate, 2);
}

TEST_F(PropertyPanels, AColourBlockShowsTheColourOfTheOneToItsLeft) {
    // This one stands at x 10 and the next at the default x 6, so the second is the neighbour on
    // the left whose colour is looked up later.
    Place("colour", {10, 4});
    Place("colour");
    OpenPanelAt();
    Enter("Hex", "FF0000FF");
    Click("ColourPanel/copyBtn");
    // The random colour in between makes the paste count: without it, red would be saved whether
    // or not copy and paste worked.
    Click("randomBtn");
    Click("pasteBtn");
    Click("ColourPanel/saveBtn");
    SaveAndReopen();

    OpenPanelAt({10, 4});
    // Hex FF0000FF is red 255, green 0, blue 0 and alpha 255, which as fractions is {1, 0, 0, 1}.
    EXPECT_EQ(Find("currentColorShowImage")->GetComponent<engine::Image>()->GetColor(), (Color{1, 0, 0, 1}));
    // The reopened level starts unmodified, so closing after a random colour shows that a choice
    // not saved leaves no trace.
    Click("randomBtn");
    Click("ColourPanel/closeBtn");
    EXPECT_FALSE(EditAction::IsLevelModified());
}

TEST_F(PropertyPanels, AHintIsWrappedAndASwatchWorksAgainAfterACustomColour) {
    Place("hint");
    OpenPanelAt();
    TypeInto("textInputField", "abcdefgh ijklmnopqrst");
    // The swatch is pressed, overruled by a typed colour and pressed again. The second press must
    // work although this swatch was the last one chosen.
    Click("Ember");
    Enter("Hex", "123456FF");
    Click("Ember");
    for (int i = 0; i < 5; ++i) Click("enlargeBtn");
    Click("TextPanel/closeBtn");
    SaveAndReopen();
    const TextBlockData& hint = RecordOf<TextBlockData>(ObjectType::TriggerText);
    // The space typed is dropped and a break comes after 16 characters, so the 20 letters become a
    // line of 16 and a line of 4.
    EXPECT_EQ(hint.BlockText, "abcdefghijklmnop\nqrst");
    EXPECT_EQ(hint.TextColor.ToHex(), "FF4D6DFF");
    EXPECT_EQ(hint.FontSize, 60);
}

TEST_F(PropertyPanels, ATextWhoseWordsAreErasedIsBlankWhenItsLevelIsOpenedAgain) {
    Place("text");
    OpenPanelAt();
    TypeInto("textInputField", "");
    Click("TextPanel/closeBtn");
    SaveAndReopen();
    // Were a new block's words given to it again, the level could hold more text than its bound once saved.
    EXPECT_EQ(RecordOf<TextBlockData>(ObjectType::TextBlock).BlockText, "");
    // The record being blank is not enough: the text drawn in the scene is checked too, since it
    // could have been filled with other words.
    const Ptr<EditObject> placed = ObjectManager::GetInstance()->GetEditObjects().front();
    EXPECT_EQ(placed->GetContainer()->GetComponentInChildren<engine::TextRenderer>()->GetText(), "");
}

TEST_F(PropertyPanels, AFramedTextKeepsTestAndListenInViewUnderItsPanel) {
    Place("text");
    OpenPanelAt();
    const auto rectOf = [this](std::string_view path) {
        return engine::RectTransform::Of(*Find(path))->ScreenRect();
    };
    SavePng(engine::test::PicturePath("hollowmere_text_panel.png"));
    const Ptr<EditObject> placed = ObjectManager::GetInstance()->GetEditObjects().front();
    const auto words = placed->GetContainer()->GetComponentInChildren<engine::TextRenderer>()->WorldBounds();
    const engine::Bounds marked = placed->GetMarkBounds();
    // Both rectangles are upright, so holding two opposite corners means holding the whole text.
    EXPECT_TRUE(marked.Contains(words.Min()) && marked.Contains(words.Max()))
        << "the frame goes round the text";
    const engine::Rect frame = rectOf("TextPanel/Frame");
    for (const char* button : {"EditorRunBtn", "MusicBtn"}) {
        const engine::Rect shown = rectOf(button);
        // The frame has to end before the button begins, in y, or stand clear of it on either side
        // in x. A frame lying beyond the button in y is not accepted, even though the two would
        // not overlap.
        EXPECT_TRUE(frame.Max().y <= shown.y || frame.Max().x <= shown.x || frame.x >= shown.Max().x)
            << button;
    }
}

TEST_F(PropertyPanels, OnlyAHintsFieldTakesSeveralLinesAndEnterEndsItsEdit) {
    Place("hint");
    OpenPanelAt();
    // The same field serves both kinds of text, so it is fetched once and looked at again after
    // the second panel opens.
    const auto field = Find("textInputField")->GetComponent<engine::InputField>();
    EXPECT_TRUE(field->multiline);
    TypeInto("textInputField", "abcdefghijklmnopqrst");
    Press(Key::Return);
    // A field of several lines might take Return as a line break; here it has to end the edit and
    // leave the text as typed.
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "abcdefghijklmnopqrst");
    // The break goes into the record alone. The field above still holds the 20 letters in one
    // piece.
    EXPECT_EQ(RecordOf<TextBlockData>(ObjectType::TriggerText).BlockText, "abcdefghijklmnop\nqrst");
    Click("TextPanel/closeBtn");

    Place("text", {12, 4});
    OpenPanelAt({12, 4});
    EXPECT_FALSE(field->multiline);
}

TEST(PhoneTextPanel, ATapBesideTheColourSheetClosesItAsItsCrossDoes) {
    EditingGame game(LevelMode::Parkour, engine::Form::Phone);
    game.PickSource("text").ClickCell({6, 4});
    EditingGame::PutToolAway();
    game.ClickCell({6, 4}).Click("PropertyBtn");
    // The panel dims all that it holds off, tools and palette too, and its colour sheet dims nothing more.
    const auto screenOf = [&](std::string_view path) {
        return engine::RectTransform::Of(*game.Find(path))->ScreenRect();
    };
    // The first child of the panel is its dim, kept here because its alpha is followed through the
    // steps below.
    const Ref<SceneObject> scrim = game.Find("TextPanel")->Child(0);
    const engine::Rect dimmed = engine::RectTransform::Of(*scrim)->ScreenRect();
    for (const char* held : {"ReturnBtn", "MobileSourceListPanel/unfoldToggle", "EditorRunBtn"}) {
        const engine::Rect tool = screenOf(held);
        // The far corner is taken one unit inwards, so that a tool flush with the edge of the dim
        // still counts as covered.
        EXPECT_TRUE(dimmed.Contains(tool.Min()) && dimmed.Contains(tool.Max() - Vec2(1))) << held;
    }
    EXPECT_GE(scrim->GetComponent<engine::Image>()->GetColor().a, 0.5f);
    // A reference, so that it follows the record through each edit, whereas `before` is a copy of
    // the colour at this moment.
    const TextBlockData& text =
        ObjectManager::GetInstance()->GetEditObjects().front()->Record<TextBlockData>();
    const Color before = text.TextColor;
    game.Click("moreColorBtn");
    game.TypeInto("Hex", "123456FF");
    game.Press(Key::Return);
    // The typed colour reaches the record while the sheet is still open. Were it not so, the later
    // check that the old colour is back would prove nothing.
    ASSERT_NE(text.TextColor, before);
    // Stacked, the two share one dim: the sheet's, as deep as the panel's was, and the panel's is clear.
    const auto alphaOf = [](const Ref<SceneObject>& dim) {
        return dim->GetComponent<engine::Image>()->GetColor().a;
    };
    EXPECT_GE(alphaOf(game.Find("colorSelectParent")), 0.5f);
    EXPECT_EQ(alphaOf(scrim), 0);
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_text_colour_sheet_phone.png"));
    // A point near the corner of the screen, outside the sheet but on its dim.
    game.ClickAt({24, 24});
    EXPECT_FALSE(game.IsShown("colorSelectParent"));
    EXPECT_TRUE(game.IsShown("TextPanel")) << "the text panel beneath stays";
    game.Frames(2);
    EXPECT_GE(alphaOf(scrim), 0.5f) << "and dims again";
    EXPECT_EQ(text.TextColor, before) << "as the cross, it keeps the colour that was there";

    game.Click("moreColorBtn");
    // Escape stands for the phone's Back. The frames after it let the closing take effect before
    // the screen is looked at.
    game.Press(Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("colorSelectParent")) << "Back closes the sheet alone";
    EXPECT_TRUE(game.IsShown("TextPanel"));
}

// The constructor opens the background panel, so each test begins with it on the screen.
class Backgrounds : public testing::Test, public EditingGame {
protected:
    Backgrounds() { Click("SelectBackgroundBtn"); }

    void Import(const std::string& name, const Bytes& bytes) {
        engine::Files::Replace(TempDir() / name, bytes);
        Click("ImportBtn");
        WaitFor("file_picker");
        // The picker is answered by dropping the file on it, so it has to be open first; the two
        // frames let the event be handled.
        Post(engine::FileDropEvent{TempDir() / name});
        Frames(2);
    }
    /// Once the preview of a picture that can be shown has been read aside, which lets Save be pressed.
    void SaveTheImport() {
        const Ref<engine::Button> save = Find("ImportView/SaveBtn")->GetComponent<engine::Button>();
        WaitUntil("the preview is read", [&] { return save->IsInteractable(); });
        Click("ImportView/SaveBtn");
    }
};

TEST_F(Backgrounds, ABuiltInOneIsApplied) {
    List<int> sources;
    for (const char* entry : {"pines.png", "ruins.png"}) {
        Click(entry);
        Click("confrimBtn");
        // Confirming closes the panel, so the id is read from the stage data and the panel is
        // opened again for the next entry.
        sources.push_back(Levels().GetCurrentLevelStageData()->BackgroundSrcId);
        Click("SelectBackgroundBtn");
    }
    EXPECT_NE(sources[0], sources[1]);
    EXPECT_TRUE(IsShown("ruins.png/On"));
    EXPECT_TRUE(EditAction::IsLevelModified());
}

TEST_F(Backgrounds, AnOwnOneImportedBeforeThePixelBoundIsNotChosenAndSaysWhy) {
    // Kept in the collection as a version whose import did not count pixels kept it.
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    // The picture is 4097 × 4096, or 16,781,312 pixels. It goes straight into the collection's
    // folder, while the entry below names it without that folder.
    engine::Files::Replace(storage.GetUserImagePath("background/before.png"),
                           engine::Picture({4097, 4096}, {40, 50, 90, 255}).EncodePng());
    const Ptr<CustomBackgroundData> collection = CustomBackgroundData::Read();
    const auto kept = Make<BackgroundInfo>();
    kept->Scale = 1;
    kept->HSpeed = 1;
    kept->ImageName = {"before.png"};
    collection->Datas.push_back(kept);
    storage.SaveUserData(LocalStorageFileName::CustomBackgroundFile, collection);
    // The list was changed in storage behind the panel's back, so the panel is closed and opened
    // again to read it.
    Press(Key::Escape);
    Click("SelectBackgroundBtn");
    const int before = Levels().GetCurrentLevelStageData()->BackgroundSrcId;
    Click("UserDefinedToggle");
    Click("CustomItem");
    Click("CustomConfirmBtn");
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("picture_too_many_pixels")));
    Click("Alert/ReturnBtn");
    EXPECT_EQ(Levels().GetCurrentLevelStageData()->BackgroundSrcId, before);
    EXPECT_TRUE(IsShown("BackgroundSettingPanel")) << "to choose another";
}

TEST_F(Backgrounds, AnOwnOneIsCheckedImportedAppliedAndDeleted) {
    Click("UserDefinedToggle");
    const auto usable = [&] {
        return Find("BackgroundSettingPanel/deleteBtn")->GetComponent<engine::Button>()->IsInteractable() &&
               Find("CustomConfirmBtn")->GetComponent<engine::Button>()->IsInteractable();
    };
    EXPECT_FALSE(usable()) << "with nothing imported there is nothing to delete or use";
    Click("UserDefinedBtn");
    // A flat picture of one pixel more than a level may show packs into far less than the largest file.
    const Bytes tooLarge = engine::Picture({4097, 4096}, {40, 50, 90, 255}).EncodePng();
    // An empty file and one of 64 letters fail as formats. The third is 1,048,577 bytes, one more
    // than 1 MiB, and although it is no picture either, the complaint is about its size, so size
    // is judged before format. The last is a proper PNG whose fault is its pixels.
    for (const auto& [file, complaint] : {std::pair(Bytes(), "只支持jpg和png格式"),
                                          {Bytes(64, 'x'), "只支持jpg和png格式"},
                                          {Bytes((1 << 20) + 1, 'x'), "资源大于1M"},
                                          {tooLarge, "picture_too_many_pixels"}}) {
        Import("bad.png", file);
        EXPECT_TRUE(ShowsText(engine::Localization::Translate(complaint))) << complaint;
        Click("Alert/ReturnBtn");
        // A refused file must leave nothing that could be saved, and this is looked at after each
        // refusal because the view stays open.
        EXPECT_FALSE(Find("ImportView/SaveBtn")->GetComponent<engine::Button>()->IsInteractable());
    }

    // The capitals in the ending are deliberate input: the name must be accepted as a PNG all the
    // same.
    Import("dot.PNG", engine::Picture({1, 1}, {200, 80, 40, 255}).EncodePng());
    TypeInto("ScaleIF", "5");
    TypeInto("SpeedIF", "0.75");
    SaveTheImport();
    Click("Alert/ReturnBtn");
    Click("ImportView/CloseBtn");
    EXPECT_TRUE(usable());
    Click("CustomItem");
    Click("CustomConfirmBtn");
    const Ptr<BackgroundInfo> applied = Levels().GetCurrentLevelStageData()->BackgroundInfo;
    // The scale of 5 is cut to 2, and the speed of 0.75 typed in the field is held in the record
    // as 1.5.
    EXPECT_EQ(Vec2(applied->Scale, applied->HSpeed), Vec2(2, 1.5f));

    Click("SelectBackgroundBtn");
    Click("CustomItem");
    Click("BackgroundSettingPanel/deleteBtn");
    Click("Alert/DangerBtn");
    // The stored text is compared whole, so the entry has to be gone from storage and not just
    // from the list on the screen.
    EXPECT_EQ(LocalStorageManager::GetInstance()->GetUserDataString("custom_background_data"),
              R"({"Datas":[]})");
    EXPECT_FALSE(usable());
}

TEST(BackgroundImport, APictureOfTooManyPixelsIsRefusedInEitherFormAndLanguageAndBackLeavesEachLayer) {
    const Bytes tooLarge = engine::Picture({4097, 4096}, {40, 50, 90, 255}).EncodePng();
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone})
        for (const char* language : {"en", "zh-Hans"}) {
            SCOPED_TRACE(fmt::format("{} {}", engine::test::PictureNameOf(form), language));
            EditingGame game(LevelMode::Parkour, form);
            // The language is set for the whole process, not for one game, which is why it is put
            // back to English at the end of each round.
            engine::Localization::SetLanguage(language);
            // The phone keeps it under More.
            if (form == engine::Form::Phone) game.Click("UnfoldBtn/toggle");
            game.Click("SelectBackgroundBtn");
            game.Click("UserDefinedToggle");
            game.Click("UserDefinedBtn");
            engine::Files::Replace(game.TempDir() / "dusk.png", tooLarge);
            game.Click("ImportBtn");
            game.WaitFor("file_picker");
            game.Post(engine::FileDropEvent{game.TempDir() / "dusk.png"});
            game.Run(0.5);
            EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("picture_too_many_pixels")));
            game.SavePng(
                engine::test::PicturePath(fmt::format("hollowmere_backdrop_too_many_pixels_{}_{}.png",
                                                      engine::test::PictureNameOf(form), language)));
            // The first Escape meets the alert and the second the import view, so each press must
            // close just the layer on top.
            game.Press(Key::Escape);
            game.Frames(3);
            EXPECT_FALSE(game.ShowsText(engine::Localization::Translate("picture_too_many_pixels")));
            EXPECT_TRUE(game.IsShown("ImportView")) << "Back closes the alert alone";
            game.Press(Key::Escape);
            game.Frames(3);
            EXPECT_FALSE(game.IsShown("ImportView"));
            engine::Localization::SetLanguage("en");
        }
}

TEST_F(Backgrounds, ABadEntryIsSkippedAndAnUnreadableListIsKeptAsideForANewOne) {
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    const auto importInto = [&](const std::string& stored) {
        // The stored list is overwritten while the panel is open, so the panel is closed and
        // opened again to make it read the new text. The import view must not be in the way when
        // this is called.
        engine::Files::Replace(storage.GetUserDirectory() + "/custom_background_data", stored);
        Click("BackgroundSettingPanel/closeBtn");
        Click("SelectBackgroundBtn");
        Click("UserDefinedToggle");
        Click("UserDefinedBtn");
        Import("dot.png", engine::Picture({1, 1}, {200, 80, 40, 255}).EncodePng());
        SaveTheImport();
    };

    // The first entry has no image name and has to be dropped; the second has one and stays. With
    // the import added after it, two names are left.
    importInto(R"({"Datas":[{"ImageName":[]},{"ImageName":["kept"],"Scale":1}]})");
    Click("Alert/ReturnBtn");
    Click("ImportView/CloseBtn");
    const auto names = [&] {
        List<std::string> first;
        const auto stored = storage.GetUserData<CustomBackgroundData>("custom_background_data");
        for (const auto& info : stored->Datas) first.push_back(info->ImageName.front());
        return first;
    };
    // The name given to an imported file is not known here, so it is required only to differ from
    // "kept".
    EXPECT_THAT(names(), testing::ElementsAre("kept", testing::Ne("kept")));

    // A list that cannot be read is kept aside, which is said once, and a new one starts.
    const std::string damaged = R"({"Datas":[{"ImageName":["kept"]},)";
    const std::string setAside = engine::Localization::Translate("background_list_set_aside");
    engine::Files::Replace(storage.GetUserDirectory() + "/custom_background_data", damaged);
    Click("BackgroundSettingPanel/closeBtn");
    Click("SelectBackgroundBtn");
    EXPECT_TRUE(ShowsText(setAside));
    Click("Alert/ReturnBtn");
    Click("UserDefinedToggle");
    Click("UserDefinedBtn");
    Import("dot.png", engine::Picture({1, 1}, {200, 80, 40, 255}).EncodePng());
    SaveTheImport();
    // Checked while the alert of the save is still up: the import must not bring the message back,
    // as the list in use is by now the new one.
    EXPECT_FALSE(ShowsText(setAside));
    Click("Alert/ReturnBtn");
    Click("ImportView/CloseBtn");
    EXPECT_THAT(names(), testing::ElementsAre(testing::Ne("kept")));
    // The old text must survive unchanged under the other name, so that its entries are not lost
    // with the new start.
    EXPECT_EQ(engine::Files::ReadText(storage.GetUserDirectory() + "/custom_background_data.unreadable"),
              damaged);
}

} // namespace
} // namespace Script
