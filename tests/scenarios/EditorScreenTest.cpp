/*
 * Drives the whole game through its screens, by clicks, drags, keys and simulated time, and checks
 * what the level editor then shows, stores and reads back. The EditorScreen tests begin in an open
 * editor and share helpers that look controls up by path and palette entries by position; the
 * plain tests build their own game, mostly once for the desktop and once for the phone. Checks
 * read the live scene, the stored user data or decoded picture files, so input needs frames or
 * simulated time to take effect before they look. Order matters throughout: tools stay in hand
 * between clicks, toasts linger, and an entry's index holds only until its page changes.
 */
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosRefGrid.h"
#include "editor/EditingGame.h"
#include "editor/palette/PCResourceDragItem.h"
#include "editor/palette/Tips.h"
#include "engine/files/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/stage/StageModule.h"
#include "net/resources/ResourceModule.h"
#include "objects/logic/player/Player.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ObjectManager.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"
#include "shell/storage/UserCustomImageData.h"
#include "support/Forms.h"
#include "support/TempFolder.h"

namespace Script {
namespace {

using engine::Key, engine::MouseButton, engine::Vec2i;
using testing::ElementsAre;

/// The editor as a player works it: through the palette, the tool bars and the panels.
class EditorScreen : public testing::Test, public EditingGame {
protected:
    using GameDriver::Run;

    static LocalStorageManager& Storage() { return *LocalStorageManager::GetInstance(); }
    // Reads the file back from disk and decodes it, so a test measures the picture that was really
    // written and not one still held in memory.
    static Vec2i SizeOfImage(const std::string& path) {
        return engine::Picture::Decode(engine::Files::Read(path).value()).Size();
    }
    // Takes a localization key and not the text itself, so a check follows the language in use at
    // the moment of the call.
    bool ShowsTerm(std::string_view term) const { return ShowsText(engine::Localization::Translate(term)); }
    // Rectangles are in screen pixels with y growing upwards, so Max().y is an upper edge. Views
    // and block positions are in world units and have to go through OnScreen before the two are
    // compared.
    Rect RectOf(std::string_view path) const {
        return Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    }

    // Looks the entries up anew on every call. An index therefore means a place on the page open
    // now, and has to be worked out again after a page change or a deletion.
    List<Ref<PCResourceDragItem>> Entries() const {
        return Find("Entries")->GetComponentsInChildren<PCResourceDragItem>();
    }
    // Frames run before the lookup, so that a page just opened or changed has its entries in place
    // when the centre is read. The index goes unchecked into the list, so the -1 of PictureEntry
    // must not reach it.
    void ClickEntry(int index, MouseButton button = MouseButton::Left) {
        Frames();
        ClickAt(Entries()[index]->Rectangle().ScreenRect().Center(), button);
    }
    /// The first entry of the player's own pictures, or -1.
    int PictureEntry() const {
        // Some entries are plain buttons without item data, hence the null test before the type is
        // read.
        const auto entries = Entries();
        for (int i = 0; i < entries.Count(); ++i)
            if (entries[i]->ItemData() && entries[i]->ItemData()->type == CustomType::Image) return i;
        return -1;
    }
    /// A picture of 20 by 10 pixels, for a block of two cells by one.
    static Ptr<UserCustomImageDataItem> AddPicture(int source) {
        // Solid red at 20 by 10 pixels gives the picture a size that a test can recognise later on
        // the placed object's sprite.
        const engine::Picture red({20, 10}, {255, 0, 0, 255});
        const auto image = Make<UserCustomImageDataItem>();
        // Goes through the same stored library as the palette. The id has to come from it before
        // the item is filled in, and both image files are written before Add, so the listed item
        // already has its paths. The item is also returned, for tests that need its id or file.
        const auto library = UserCustomImageData::Read();
        image->id = library->GetNewId();
        image->originId = 1;
        image->relativeId = source;
        // Of the one model of a skinned block, as the import makes it.
        image->width = 1;
        image->height = 1;
        image->path = UserCustomImageData::SaveImage(red, ".png", 1);
        image->iconPath = UserCustomImageData::SaveIcon(red);
        library->Add(image);
        return image;
    }
    // Follows the player's way: a right click opens the entry's panel, its delete button raises an
    // alert, and the danger button there confirms. The entries behind the deleted one move up by
    // one place.
    void DeleteEntry(int index) {
        ClickEntry(index, MouseButton::Right);
        Click("RightClickSourceInfo/delete");
        Click("Alert/DangerBtn");
    }
};

TEST_F(EditorScreen, ASavedLevelComesBackWithItsThumbnails) {
    // Dragging from cell 4 to cell 6 lays one block per cell, three in all. A block's centre lies
    // half a unit into its cell, so cell (4, 3) is expected at (4.5, 3.5) below.
    PickSource("stone_block").DragCells({4, 3}, {6, 3}).Click("SaveLevelBtn");
    EXPECT_TRUE(ShowsTerm("setting_key_success"));

    // After the restart the blocks can only come from what the save wrote.
    Restart().EnterAsGuest().EditLevel("Run");
    EXPECT_THAT(CentresOf(kBlock), ElementsAre(Vec2(4.5f, 3.5f), Vec2(5.5f, 3.5f), Vec2(6.5f, 3.5f)));
    // One save writes two thumbnails of different proportions, 836 by 360 and 760 by 320, so
    // neither can stand in for the other.
    EXPECT_EQ(SizeOfImage(LevelSourceHandler(LevelType::Local, "").GetImagePath("level_thumb_s")),
              Vec2i(836, 360));
    EXPECT_EQ(SizeOfImage(LevelSourceHandler(LevelType::Local, "").GetImagePath("level_thumb_l")),
              Vec2i(760, 320));
}

TEST_F(EditorScreen, AThumbnailShowsNoSelectionFrame) {
    // With the hint still in hand a second click would be a placing click. The tool is put away
    // first, so that clicking the same cell selects the hint.
    PickSource("hint").ClickCell({8, 4});
    PutToolAway();
    ClickCell({8, 4});
    // Guards the meaning of the test: with nothing selected there would be no frame to leave out,
    // and the count of zero below would prove nothing.
    ASSERT_TRUE(IsShown("PropertyBtn")) << "the hint is selected";
    // The first save takes the thumbnails.
    Click("SaveLevelBtn");
    const engine::Picture thumbnail = engine::Picture::Decode(
        engine::Files::Read(LevelSourceHandler(LevelType::Local, "").GetImagePath("level_thumb_s")).value());
    int framed = 0;
    for (int y = 0; y < thumbnail.Height(); ++y)
        for (int x = 0; x < thumbnail.Width(); ++x) {
            const engine::Rgba pixel = thumbnail.At(x, y);
            // Adds 1 for a pixel whose three channel differences from (63, 217, 196) sum to less
            // than 60. A pixel of (70, 200, 190) differs by 7 + 17 + 6 = 30 and counts; one of
            // (128, 217, 196) differs by 65 and does not. The tolerance catches frame pixels
            // slightly blended with what lies behind them.
            framed += std::abs(pixel.r - 0x3F) + std::abs(pixel.g - 0xD9) + std::abs(pixel.b - 0xC4) < 60;
        }
    EXPECT_EQ(framed, 0);
}

TEST_F(EditorScreen, ASaveThatFailsNeitherClaimsSuccessNorLeaves) {
    PickSource("stone_block").ClickCell({4, 3});
    // The image name "x" is never opened. It only yields a path inside the level's image folder,
    // and two steps up from there is the folder that holds the level's body.
    const engine::Path body =
        engine::Path(LevelSourceHandler(LevelType::Local, "").GetImagePath("x")).parent_path().parent_path() /
        "data.qvd";
    // The saved file makes room for a folder of the same name. As that folder has another one
    // inside, it can neither be opened for writing as a file nor be replaced or removed like one,
    // so the next save has to fail. The file must go first, because no folder can be created
    // beneath a regular file.
    std::filesystem::remove(body);
    std::filesystem::create_directories(body / "in the way");

    Click("SaveLevelBtn");
    EXPECT_FALSE(ShowsTerm("setting_key_success"));
    // Closes the alert that the failed save raised, so that the second way of saving, from the
    // settings, can be tried as well.
    Click("Alert/ReturnBtn");
    Click("SettingBtn");
    Click("SettingPanel/SaveBtn");
    EXPECT_FALSE(IsShown("LevelFileList"));
    // The changes must still count as unsaved, or leaving later would drop them without asking.
    EXPECT_TRUE(EditAction::IsLevelModified());
}

TEST_F(EditorScreen, LeavingWithChangesAsksFirst) {
    // The block is never saved. Cancelling the alert has to keep it on the stage, and confirming
    // has to lose it.
    PickSource("stone_block").ClickCell({4, 3}).Click("ReturnBtn");
    Click("Alert/CancelBtn");
    EXPECT_EQ(CentresOf(kBlock).Count(), 1);
    // The second way out goes by keys, Escape and then Q, and must end in the same question as the
    // return button.
    Press(Key::Escape);
    Press(Key::Q);
    Click("Alert/DangerBtn");
    // Opening the level again loads its stored state, which is how the test sees that the unsaved
    // block was really dropped.
    EditLevel("Run");
    EXPECT_TRUE(CentresOf(kBlock).empty());
}

TEST_F(EditorScreen, ThePickAndTheEraserEndEachOther) {
    // Blocks lie in cells 4 and 5 when E takes up the eraser, which has to put the palette's pick
    // down. The next click then erases cell 4, and picking the spikes ends the eraser in turn, so
    // the click on (7, 2) draws and only the block at 5.5 is left.
    PickSource("stone_block").DragCells({4, 3}, {5, 3}).Press(Key::E);
    EXPECT_FALSE(Entries()[0]->IsSelected());
    ClickCell({4, 3}).PickSource("spikes").ClickCell({7, 2});
    EXPECT_THAT(CentresOf(kBlock), ElementsAre(Vec2(5.5f, 3.5f)));
    EXPECT_EQ(GameStateEdit::CurrentState(), OperationStateDefine::Draw);
    // Changing the page puts the pick down too, and with it the drawing state.
    Click("page_terrain");
    EXPECT_EQ(GameStateEdit::CurrentState(), OperationStateDefine::Empty);
}

TEST_F(EditorScreen, EachStartAndStopOfATestRunIsAskedForOnce) {
    List<bool> asked;
    // Records true for a start and false for a stop. A request raised twice by one key or click
    // would add an extra entry and break the exact list expected at the end.
    Levels().LevelEditPlayEvent += [&](bool start) { asked.push_back(start); };
    PickSource("stone_block").ClickCell({22, 8}).Press(Key::Return);
    Run(0.5);
    EXPECT_FALSE(IsShown("PCSourceListPanel"));
    // Within a run Escape means stop. The same press must not go on to open the settings, as it
    // does in the editor.
    Press(Key::Escape);
    Run(0.5);
    EXPECT_FALSE(IsShown("SettingPanel"));
    // The second round uses the button, once to start and once to stop, so both ways of control
    // feed the same list.
    Click("EditorRunBtn");
    Click("EditorRunBtn");
    EXPECT_THAT(asked, ElementsAre(true, false, true, false));
    EXPECT_TRUE(IsShown("PCSourceListPanel"));
}

TEST_F(EditorScreen, TheSliderAndTheZoomButtonsMoveTheView) {
    // Pulling the handle to the slider's far end must bring the view's right edge to 210.
    Drag(RectOf("MoveSlider/Handle").Center(), RectOf("MoveSlider").Max());
    EXPECT_NEAR(View().GetViewBounds().Max().x, 210, 0.01);
    const float width = View().GetViewSize().x;
    // The view stands at the right end when it widens. Growing evenly about its centre would push
    // the edge past 210, so the view has to be moved back as it grows.
    Press(Key::Minus);
    EXPECT_GT(View().GetViewSize().x, width);
    EXPECT_LE(View().GetViewBounds().Max().x, 210.01);
    // It raises the view's level, which brings the stage closer.
    Click("ZoomOut");
    EXPECT_EQ(View().GetViewSize().x, width);
}

/// The editor's bar numbers that are drawn now.
List<Ref<engine::TextRenderer>> ShownBarNumbers(const engine::test::Driver& game) {
    List<Ref<engine::TextRenderer>> shown;
    // Hidden renderers stay among the children, so only the enabled ones are taken. The list may
    // come back empty, and a loop over it would then pass without checking anything, which is why
    // several callers also test that something was counted.
    for (const Ref<engine::TextRenderer>& number :
         game.Find("LevelLength")->GetComponentsInChildren<engine::TextRenderer>())
        if (number->IsEnabled()) shown.push_back(number);
    return shown;
}

TEST_F(EditorScreen, EachNumberOfTheBarsStandsInOneRowOfCellsAtEveryZoom) {
    const auto check = [&](std::string_view zoom) {
        Click(zoom);
        // The numbers are laid out again after the zoom, so frames have to pass before their boxes
        // are read.
        Frames(2);
        for (const Ref<engine::TextRenderer>& number : ShownBarNumbers(*this)) {
            const engine::Bounds box = number->WorldBounds();
            // A row of cells is one unit high, so both edges must round down to the same whole
            // number. A box from 2.1 to 2.8 lies in row 2; one from 2.8 to 3.4 crosses the line at
            // 3 and fails.
            EXPECT_EQ(std::floor(box.Min().y), std::floor(box.Max().y))
                << zoom << " to " << View().GetViewLevel();
        }
    };
    for (int step = 0; step < 4; ++step) check("ZoomIn");
    // Eight steps undo the four above and go four further on the other side of the starting zoom.
    for (int step = 0; step < 8; ++step) check("ZoomOut");
}

TEST(EditorNumbers, StandOnTheFloorLineInALevelOpenedAgainAtTheClosestZoom) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        GameDriver game({.form = form});
        game.EnterAsGuest().CreateLevel("Run");
        // Four steps reach the closest zoom. Saving, leaving and opening again then make the
        // numbers lay themselves out on opening, with no zoom step to set them right.
        for (int step = 0; step < 4; ++step) game.Click("ZoomOut");
        game.Click("SaveLevelBtn");
        game.Click("ReturnBtn");
        game.EditLevel("Run");
        // Without this zoom after reopening, the floor check below would pass or fail for a view
        // it was not meant for.
        ASSERT_EQ(EditingGame::View().GetViewLevel(), 12) << "at 200%";
        game.Frames(2);
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_editor_numbers_200_{}.png", engine::test::PictureNameOf(form))));
        const float floor = static_cast<float>(CurrentStageConfig().GroundRow);
        const auto shown = ShownBarNumbers(game);
        for (const Ref<engine::TextRenderer>& number : shown)
            EXPECT_GE(number->WorldBounds().Min().y, floor) << number->GetText() << " stands in the ground";
        // An empty list would satisfy the loop above, so at least one number has to be drawn.
        EXPECT_GT(shown.Count(), 0);
    }
}

TEST(EditorNumbers, StandJustClearOfThePaletteAfterEveryLiveZoomAndScroll) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        GameDriver game({.form = form});
        game.EnterAsGuest().CreateLevel("Run");
        // The element whose upper edge bounds the free view differs by form: the whole panel on
        // the phone, only its bar on the desktop.
        const std::string_view palette =
            form == engine::Form::Phone ? "MobileSourceListPanel" : "PCSourceListPanel/scrollRect/Bar";
        const StageConfig& stage = CurrentStageConfig();
        const float floor = static_cast<float>(stage.GroundRow) * stage.SideLength;
        int checked = 0;
        const auto check = [&](std::string_view how) {
            game.Frames(2);
            // The numbers keep a few pixels from the palette.
            const float paletteTop =
                game.Find(palette)->GetComponent<engine::RectTransform>()->ScreenRect().Max().y;
            // Turns a screen height into the world height where numbers may begin, which is never
            // below the floor. With the floor at 2, a palette top at world height 3 gives 3, and
            // one at 1.5 gives 2.
            const auto lineAt = [&](float y) {
                return std::max(floor, engine::Camera::Main()->ScreenToWorld(Vec2(0, y)).y);
            };
            // The two lines bracket the allowed place. A number's bottom may not fall below the
            // first, and must lie less than its own height above the second, which is 8 pixels
            // higher on the screen. With the lines at 3 and 3.2 and a number 0.6 high, the bottom
            // may be anywhere from 3 to just under 3.8.
            const float clear = lineAt(paletteTop), withMargin = lineAt(paletteTop + 8);
            for (const Ref<engine::TextRenderer>& number : ShownBarNumbers(game)) {
                ++checked;
                const engine::Bounds box = number->WorldBounds();
                EXPECT_GE(box.Min().y, clear) << number->GetText() << " is covered, " << how;
                EXPECT_LT(box.Min().y - withMargin, box.Size().y)
                    << number->GetText() << " floats a row higher than it must, " << how << " at "
                    << EditingGame::View().GetViewLevel();
            }
        };
        // Checks after the zoom itself and again after scrolling each way. S is pressed twice
        // because the first press only takes back the W.
        const auto zoomAndScroll = [&](std::string_view zoom) {
            game.Click(zoom);
            check(zoom);
            game.Press(Key::W);
            check("up");
            game.Press(Key::S);
            game.Press(Key::S);
            check("down");
        };
        // Four steps to the closest zoom, then eleven the other way: four back to the start and
        // seven on to the farthest.
        for (int step = 0; step < 4; ++step) zoomAndScroll("ZoomOut");
        for (int step = 0; step < 11; ++step) zoomAndScroll("ZoomIn");
        EXPECT_GT(checked, 0);
    }
}

TEST(EditorNumbers, LeaveTheStartsFrameClearWhileTheMusicPanelHidesThePalette) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        GameDriver game({.form = form});
        game.EnterAsGuest().CreateLevel("Run");
        // The phone keeps its tool bar folded, so it must be unfolded before the music button can
        // be reached.
        if (form == engine::Form::Phone) game.Click("UnfoldBtn/toggle");
        game.Click("EditMusicBtn");
        game.Run(0.5);
        ASSERT_TRUE(game.IsShown("trim/Frame"));
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_editor_numbers_music_{}.png", engine::test::PictureNameOf(form))));
        // The mark's bounds and the numbers' boxes are both in world units, so they can be
        // compared directly.
        const engine::Bounds start = ObjectManager::GetInstance()->GetEditStartPoint()->GetMarkBounds();
        const auto shown = ShownBarNumbers(game);
        for (const Ref<engine::TextRenderer>& number : shown) {
            const engine::Bounds box = number->WorldBounds();
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // touching is allowed: a number that begins at x = 2 does not cover a frame that ends
            // at 2.
            EXPECT_FALSE(box.Max().x > start.Min().x && box.Min().x < start.Max().x &&
                         box.Max().y > start.Min().y && box.Min().y < start.Max().y)
                << number->GetText() << " is drawn over the start's frame";
        }
        EXPECT_GT(shown.Count(), 0);
    }
}

TEST_F(EditorScreen, ASelectionBecomesAGroupThatCanBePlacedAgain) {
    // The keep button is greyed while there is nothing to keep, and a click on it says so.
    const auto greyed = [&] {
        // On the library page the first entry is the keep button. It counts as greyed when its
        // canvas group is partly transparent; having no group at all counts as not greyed.
        Frames();
        const auto group = Entries()[0]->Owner()->GetComponent<engine::CanvasGroup>();
        return group && group->Alpha() < 1;
    };
    OpenPage("page_library");
    EXPECT_TRUE(greyed());
    ClickEntry(0);
    EXPECT_TRUE(ShowsTerm("group_block_not_enough"));
    // Kept for comparison after the group is made, since taking the group's thumbnail must not
    // leave the player's view moved or zoomed.
    const Rect view = View().GetViewBounds();

    // The three blocks fill cells 6 to 8 of row 5. The selection tool alone does not enable the
    // button; the frame from (5, 4) to (9, 6), which encloses them all, does.
    PickSource("stone_block").DragCells({6, 5}, {8, 5}).OpenPage("page_library").Click("MultipleSelectBtn");
    EXPECT_TRUE(greyed());
    DragCells({5, 4}, {9, 6});
    EXPECT_FALSE(greyed()) << "three blocks are selected";
    ClickEntry(0);
    EXPECT_TRUE(ShowsTerm("group_block_kept"));
    const auto library = Storage().GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    // A new group goes to the end of the list, so back() is the one just kept, and its entry is
    // the last one on the page.
    EXPECT_EQ(library->GroupItemList.back()->BlockList.Count(), 3);
    EXPECT_EQ(SizeOfImage(Storage().GetUserImagePath(library->GroupItemList.back()->Thumb)), Vec2i(300));
    EXPECT_EQ(View().GetViewBounds(), view);

    // Three blocks are on the stage already, so placing the group makes six. The group is centred
    // on the clicked cell: around cell 14 its blocks stand at 13.5, 14.5 and 15.5, and the last of
    // them is the one expected below.
    ClickEntry(Entries().Count() - 1);
    ClickCell({14, 8});
    EXPECT_EQ(CentresOf(kBlock).Count(), 6);
    EXPECT_EQ(CentresOf(kBlock).back(), Vec2(15.5f, 8.5f));
}

TEST_F(EditorScreen, EveryStarterGroupHasAPictureAndCanBePlaced) {
    OpenPage("page_library");
    ASSERT_GT(Entries().Count(), 1);
    // Starts at 1 because entry 0 is the keep button and not a group.
    for (int i = 1; i < Entries().Count(); ++i) {
        const int before = ObjectManager::GetInstance()->GetEditObjectCount();
        const Ref<engine::Image> picture = Entries()[i]->DragImage;
        // Thumbnails arrive some time after the page opens, and until then the entry shows a
        // shared placeholder. Waiting for any other sprite fails the test for a group whose
        // picture never comes.
        WaitUntil("its picture is read", [&] {
            return picture->GetSprite() != ResourceModule::GetInternallySprite("thumbs/palette_picture");
        });
        ClickEntry(i);
        // Spreads the groups over three columns 7 cells apart and rows 5 apart, so they do not all
        // land in one place. Group 4 goes to column 6 + 1 * 7 = 13 and row 5 + 1 * 5 = 10.
        ClickCell({6 + i % 3 * 7, 5 + i / 3 * 5});
        // More than three added objects, so a group of fewer than four fails.
        EXPECT_GT(ObjectManager::GetInstance()->GetEditObjectCount(), before + 3) << i;
    }
}

TEST_F(EditorScreen, TheLibrarysButtonAndGroupsHaveTooltipsAsOtherEntriesDo) {
    OpenPage("page_library");
    ASSERT_GT(Entries().Count(), 1);
    for (int i = 0; i < Entries().Count(); ++i) {
        // Only moves the pointer, because a tooltip answers to resting on an entry and a click
        // would pick it. The run that follows gives the tip time to appear.
        Post(engine::MouseMoveEvent{Entries()[i]->Rectangle().ScreenRect().Center()});
        Run(0.3);
        ASSERT_TRUE(IsShown("Tips")) << i;
        EXPECT_TRUE(ShowsTerm(i == 0 ? "palette_keep_group_about" : "palette_library_group_about")) << i;
        EXPECT_EQ(Find("Tips")->FindDeep("sizeText")->GetComponent<engine::Text>()->GetText(), "")
            << "a group's number within the page is no size";
        // Takes the pointer off to a corner, so that the next tip is shown by its own entry and is
        // not left over from this one.
        Post(engine::MouseMoveEvent{Vec2(4, 4)});
        Run(0.1);
    }
}

TEST_F(EditorScreen, FavouritesAndTheTabRowAreRemembered) {
    EXPECT_FALSE(IsShown("page_hazards"));
    // The spikes are added a second time on purpose. That must be refused with its own message,
    // which is why only two favourites are counted after the restart.
    for (const char* thing : {"spikes", "coin", "spikes"})
        PickSource(thing, MouseButton::Right).Click("RightClickSourceInfo/favorites");
    EXPECT_TRUE(ShowsTerm("source_page_fav_existed"));

    Restart().EnterAsGuest().EditLevel("Run").Click("page_favourites");
    ASSERT_EQ(Entries().Count(), 2);
    // The spikes were added first and stand at index 0, so the coin has to remain.
    DeleteEntry(0);
    // Leaving the page and coming back has it filled again from the stored favourites, which shows
    // that the deletion was kept and not merely hidden.
    Click("page_terrain");
    Click("page_favourites");
    ASSERT_EQ(Entries().Count(), 1);
    EXPECT_EQ(Entries()[0]->ItemData()->NameKey, "thing_coin");
}

TEST_F(EditorScreen, APictureIsAFavouriteByItselfAndNotByItsSourceId) {
    // The picture carries the block's own id as its relativeId, and the block is made a favourite
    // first. Were favourites matched by that id, the first round below would already say that the
    // entry exists.
    const auto image = AddPicture(kBlock);
    PickSource("stone_block", MouseButton::Right).Click("RightClickSourceInfo/favorites");
    for (const char* said : {"source_page_fav_success", "source_page_fav_existed"}) {
        // Gives the previous toast time to go. The stone block's success message would otherwise
        // satisfy the first round's check without the picture having been added.
        Run(2);
        OpenPage("page_custom");
        ClickEntry(PictureEntry(), MouseButton::Right);
        Click("RightClickSourceInfo/favorites");
        EXPECT_TRUE(ShowsTerm(said)) << said;
    }
    EXPECT_TRUE(UserCustomImageData::Read()->IsFavorite(image->id));
}

TEST_F(EditorScreen, EmptyPagesThatThePlayerFillsSayHowToFillThem) {
    for (const auto& [page, said] :
         {std::pair("page_favourites", "palette_no_favourites"), {"page_store", "palette_nothing_bought"}}) {
        OpenPage(page);
        EXPECT_TRUE(ShowsTerm(said)) << page;
    }
    // An ordinary page has entries, so the hint for empty pages has to disappear again.
    OpenPage("page_terrain");
    EXPECT_FALSE(IsShown("emptyState"));
}

TEST_F(EditorScreen, TheSelectToolIsLitWhileItFrames) {
    Click("MultipleSelectBtn");
    EXPECT_TRUE(IsShown("MultipleSelectBtn/On"));
    PutToolAway();
    EXPECT_FALSE(IsShown("MultipleSelectBtn/On"));
}

TEST(EditorTools, OneIsLitAsTheToolInUse) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        EditingGame game(LevelMode::Parkour, form);
        // Counts the selected entries instead of looking at one, so a pick left behind on another
        // entry shows up too.
        const auto picked = [&] {
            return std::ranges::count_if(
                game.Find("scrollRect")->GetComponentsInChildren<PCResourceDragItem>(),
                [](const Ref<PCResourceDragItem>& entry) { return entry->IsSelected(); });
        };
        game.PickSource("stone_block").ClickCell({6, 5});
        ASSERT_EQ(picked(), 1);
        // Two things happen in one click: the pick is put down, which by itself would leave the
        // editor with no tool, and the selection tool is taken up. The checks below make sure that
        // the first does not undo the second.
        game.Click("MultipleSelectBtn");
        EXPECT_TRUE(game.IsShown("MultipleSelectBtn/On"));
        EXPECT_EQ(picked(), 0) << "the palette's pick is put down";
        EXPECT_EQ(GameStateEdit::CurrentState(), OperationStateDefine::MultipleChoice) << "and the tool kept";
        // The frame from (5, 4) to (7, 6) encloses the single block in cell (6, 5).
        game.DragCells({5, 4}, {7, 6});
        EXPECT_EQ(EditAction::GetSelectObjects().Count(), 1);
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_editor_select_tool_{}.png", engine::test::PictureNameOf(form))));
        game.PickSource("stone_block");
        EXPECT_EQ(picked(), 1);
        EXPECT_FALSE(game.IsShown("MultipleSelectBtn/On"));
    }
}

TEST(EditorPalette, ALevelOpensOnItsFirstPage) {
    EditingGame game;
    game.OpenPage("page_foes");
    game.Click("ReturnBtn");
    // The second level is created in the same running game, with the foes page still the last one
    // used. Only so can the test tell that a page does not carry over from one level to the next.
    game.Open([] { EditingGame::Levels().CreateLevel("Marsh", LevelMode::Free); });
    game.Click("DirectEditBtn");
    game.Run(0.5);
    const auto entries = game.Find("scrollRect")->GetComponentsInChildren<PCResourceDragItem>();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front()->ItemData()->PageName, "page_terrain");
}

TEST_F(EditorScreen, BoughtGroupsAreDeletedOneAfterAnother) {
    const auto purchases = Make<PlayerShopUserData>();
    const auto item = Make<PlayerShopUserDataItem>();
    item->Id = 7;
    for (const char* thumb : {"first", "second", "../third"})
        item->Groups.emplace_back(Make<PlayerShopBlockGroupsData>())->Thumb = thumb;
    purchases->AddItem(item);
    // The purchases are written to storage before the page is opened, since the page lists what it
    // finds there.
    Storage().SaveUserData(LocalStorageFileName::PlayerShopFile, purchases);

    OpenPage("page_store");
    // Entry 0 is the way to the shop, so index 1 is the first group. After its deletion the second
    // group moves up to index 1, and the same call removes that one, leaving the third.
    DeleteEntry(1);
    DeleteEntry(1);
    const auto left = Storage()
                          .GetUserData<PlayerShopUserData>(LocalStorageFileName::PlayerShopFile)
                          ->GetList()
                          .front()
                          ->Groups;
    ASSERT_EQ(left.Count(), 1);
    EXPECT_EQ(left[0]->Thumb, "../third");
}

// The ids are chosen for their products. 1'073'741'831 is 2^30 + 7, so a hundred times it is 25 *
// 2^32 + 700, whose low 32 bits are the 700 that item 7 gives. 21'474'837 times a hundred is
// 2'147'483'700, which is 53 more than a signed 32-bit number can hold.
TEST_F(EditorScreen, BoughtGroupsOfLargeItemIdsAreListedAndDeletedAsTheirOwn) {
    // Times a hundred, the second id overflows 32 bits to the first one's number, the third to a negative.
    const std::pair<std::int64_t, List<std::string>> bought[] = {
        {7, {"seven"}}, {1'073'741'831, {"big0", "big1"}}, {21'474'837, {"large"}}};
    const auto purchases = Make<PlayerShopUserData>();
    for (const auto& [id, thumbs] : bought) {
        const auto item = Make<PlayerShopUserDataItem>();
        item->Id = id;
        for (const std::string& thumb : thumbs)
            item->Groups.emplace_back(Make<PlayerShopBlockGroupsData>())->Thumb = thumb;
        purchases->AddItem(item);
    }
    Storage().SaveUserData(LocalStorageFileName::PlayerShopFile, purchases);

    OpenPage("page_store");
    ASSERT_EQ(Entries().Count(), 1 + 4) << "the way to the shop, and a group each";
    // The entries are the shop, "seven", "big0", "big1" and "large", so index 2 is "big0". Were
    // its item confused with item 7, the deletion would reach "seven" instead.
    DeleteEntry(2);
    List<std::string> left;
    for (const auto& item :
         Storage().GetUserData<PlayerShopUserData>(LocalStorageFileName::PlayerShopFile)->GetList())
        for (const auto& group : item->Groups) left.push_back(group->Thumb);
    EXPECT_THAT(left, ElementsAre("seven", "big1", "large"));
}

TEST_F(EditorScreen, APlacedPictureOutlivesItsEntryUntilNoLevelShowsIt) {
    // Recognises the picture by its pixel size of 20 by 10 on the first skinned object, which
    // tells it from the block's ordinary look. With no skinned object on the stage the answer is
    // false.
    const auto showsPicture = [] {
        const auto skinned = ObjectManager::GetInstance()->GetCustomSkinObjects().Values();
        if (skinned.empty()) return false;
        const auto sprite = (*skinned.begin())->GetRenderer().As<engine::SpriteRenderer>()->GetSprite();
        return sprite && sprite->PixelSize() == Vec2(20, 10);
    };
    // From the resource bar, and from the favourites when only they keep the picture.
    for (const bool favourite : {false, true}) {
        SCOPED_TRACE(favourite ? "favourite" : "own picture");
        const auto image = AddPicture(700);
        // The favourite has to be added before the resource is deleted. In the other order nothing
        // would hold the picture for a moment, and it could not become a favourite any more.
        if (favourite) {
            UserCustomImageData::Read()->AddFavorite(image->id);
            UserCustomImageData::Read()->DeleteResource(image->id);
        }
        const std::string file = image->Path();
        OpenPage(favourite ? "page_favourites" : "page_custom");
        ClickEntry(PictureEntry());
        ClickCell({6, 3});
        ASSERT_TRUE(showsPicture());
        // Takes away the palette's last hold on the picture, so from here on only the object on
        // the stage needs the file.
        DeleteEntry(PictureEntry());
        EXPECT_EQ(PictureEntry(), -1);
        EXPECT_TRUE(engine::Files::Exists(file)) << "the level that shows it is not saved yet";

        Click("SaveLevelBtn");
        // The restart makes the level load the picture from its file, with no palette entry to
        // lead to it.
        Restart().EnterAsGuest().EditLevel("Run");
        EXPECT_TRUE(showsPicture());
        EXPECT_TRUE(engine::Files::Exists(file));

        // Collects the objects first, because removing one changes the manager's own collection,
        // which must not happen while a loop goes over it.
        List<Ptr<EditObject>> placed;
        for (const auto& object : ObjectManager::GetInstance()->GetEditObjects()) placed.push_back(object);
        for (const auto& object : placed) EditAction::RemoveObject(object);
        // Saving the emptied level ends the last use of the picture, and its file has to go with
        // it. The second round then starts again from an empty stage.
        Click("SaveLevelBtn");
        EXPECT_FALSE(engine::Files::Exists(file)) << "neither the palette nor a level shows it now";
    }
}

TEST_F(EditorScreen, ATooltipGoesWhenATestRunOrADialogComesOverItsEntry) {
    // The assertion inside leaves only this lambda when it fails, not the test. It has to return
    // void, as gtest's fatal assertions require.
    const auto hover = [this] {
        Frames();
        Post(engine::MouseMoveEvent{Entries()[0]->Rectangle().ScreenRect().Center()});
        Run(0.3);
        ASSERT_TRUE(IsShown("Tips"));
    };
    // The pointer stays on the entry all along.
    hover();
    Press(Key::Return);
    Run(1);
    EXPECT_FALSE(IsShown("Tips")) << "the test run";
    // Ends the run, so that the palette is back and the same entry can be hovered again for the
    // second case.
    Click("EditorRunBtn");
    Run(0.5);
    hover();
    Press(Key::Escape);
    Run(0.5);
    ASSERT_TRUE(IsShown("SettingPanel"));
    EXPECT_FALSE(IsShown("Tips")) << "the settings";
}

TEST(PhonePalette, ALongPressOnAnEntryShowsItsTipWhereATapShowsNone) {
    GameDriver game({.form = engine::Form::Phone});
    game.EnterAsGuest().CreateLevel("Run");
    // Takes the first entry that has item data. Its position is kept as a point, as all the input
    // below is aimed at the screen and not at the entry.
    const Vec2 entry =
        game.Find("MobileSourceListPanel")
            ->GetComponentsInChildren<PCResourceDragItem>()
            .Find([](const Ref<PCResourceDragItem>& item) { return item->ItemData() != nullptr; })
            ->Rectangle()
            .ScreenRect()
            .Center();
    game.ClickAt(entry);
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Tips")) << "a tap";
    game.ClickAt(entry);

    // The press is posted as raw events so that the button stays down. The tip must be absent
    // after 0.2 seconds and present after 0.7, so the time that makes a press long may lie
    // anywhere between the two.
    game.Post(engine::MouseMoveEvent{entry});
    game.Post(engine::MouseButtonEvent{MouseButton::Left, true});
    game.Run(0.2);
    EXPECT_FALSE(game.IsShown("Tips")) << "a press that may yet be a tap";
    game.Run(0.5);
    ASSERT_TRUE(game.IsShown("Tips")) << "a long press";
    game.SavePng(engine::test::PicturePath("hollowmere_palette_tip_phone.png"));
    game.Post(engine::MouseButtonEvent{MouseButton::Left, false});
    game.Frames(2);
    EXPECT_FALSE(game.IsShown("Tips")) << "the finger has left";
}

TEST_F(EditorScreen, ATooltipIsAsHighAsItsDescriptionAndPictureAndTheMusicScreensHaveTheirs) {
    Frames();
    Post(engine::MouseMoveEvent{Entries()[0]->Rectangle().ScreenRect().Center()});
    Run(0.3);
    ASSERT_TRUE(IsShown("Tips"));
    const Ref<SceneObject> frame = Find("Tips")->FindDeep("backgroundRectTransform");
    const float text = engine::RectTransform::Of(*frame->FindDeep("uText"))->Size().y;
    EXPECT_GT(text, 0);
    // The frame's height is the description's height, a fixed 20, and the side of the picture
    // area. It is compared exactly, so a change to the frame's layout has to be made here as well.
    EXPECT_EQ(engine::RectTransform::Of(*frame)->Size().y, text + 20 + Tips::Instance()->popWidth);
    const float foot = engine::RectTransform::Of(*frame)->ScreenRect().y;
    EXPECT_GT(engine::RectTransform::Of(*frame->FindDeep("uText"))->ScreenRect().y, foot + 4)
        << "the description stands clear of the frame's foot";
    EXPECT_TRUE(TipsMusic::Instance());
    EXPECT_EQ(Find("Tips")->FindDeep("sizeText")->GetComponent<engine::Text>()->GetText(), "1 × 1");
}

TEST_F(EditorScreen, ThePaletteOpensByOneToFourWholeRows) {
    // The palette starts with one row open, so its height at this point is the unit for all the
    // measures below.
    const float row = RectOf("scrollRect").height;
    const auto rowsAfterDragging = [&](float rows) {
        Drag(RectOf("Grip").Center(), RectOf("Grip").Center() + Vec2(0, row * rows));
        return RectOf("scrollRect").height / row;
    };
    // The expected numbers count only the whole rows of a drag and keep within one and four. From
    // one row, 0.8 adds nothing; 7 would make eight and stops at 4; -1.6 then takes one row away,
    // which leaves 3.
    EXPECT_NEAR(rowsAfterDragging(0.8f), 1, 0.01);
    EXPECT_NEAR(rowsAfterDragging(7), 4, 0.01);
    EXPECT_NEAR(rowsAfterDragging(-1.6f), 3, 0.01);
}

TEST_F(EditorScreen, SettingsKeepEachOtherAndSurviveACapture) {
    Click("SettingBtn");
    for (const char* control : {"GridToggle", "SignToggle", "JumpToggle", "LevelShot"}) Click(control);
    EXPECT_FALSE(RequireModule<StageModule>().GetHandleVisible());
    // All the settings share one stored record, so a control that wrote only its own value would
    // lose the others. The text is compared as a whole, which also fixes the order of the keys and
    // the value of the one setting not clicked here.
    EXPECT_EQ(Storage().GetUserDataString("setting_user_data"),
              R"({"JumpsIsOn":false,"DoubleFingerIsOn":false,"isSignToggleOn":false,"isShowGrid":false})");
}

TEST(EditorSettings, TheNewCoverNoteLeavesTheDialogClearInBothForms) {
    // The first pair names its type and the braces after it are converted to the same. Each form
    // is tried with a different language, so the note is measured with texts of different lengths.
    for (const auto& [form, language] :
         {std::pair(engine::Form::Desktop, "en"), {engine::Form::Phone, "zh_CN"}}) {
        EditingGame game(LevelMode::Parkour, form);
        engine::Localization::SetLanguage(language);
        if (form == engine::Form::Phone) game.Click("UnfoldBtn/toggle");
        game.Click("SettingBtn");
        game.Click("LevelShot");
        game.Run(0.3);
        const auto rectOf = [&](std::string_view path) {
            return game.Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
        };
        ASSERT_TRUE(
            game.ShowsText(engine::Localization::Translate("setting_panel_level_snapshot_generated")));
        EXPECT_FALSE(rectOf("CoverNote").Overlaps(rectOf("SettingPanel/Frame")))
            << "the note stands clear of the dialog, not on its border";
        EXPECT_TRUE(rectOf("CoverNote").Overlaps(rectOf("LevelThumb"))) << "it is the new cover's caption";
        EXPECT_FALSE(rectOf("CoverNote").Overlaps(rectOf("LevelThumbImage")));
        game.SavePng(engine::test::PicturePath(fmt::format("hollowmere_new_cover_{}.png", language)));
        // The language belongs to the whole process and not to one game, so it is set back for
        // whatever runs next.
        engine::Localization::SetLanguage("en");
    }
}

TEST(EditorZoom, TheNaturalSizeIsSaidOnceByTheToastThatItsMarkRingsAndGoesAsTheZoomLeavesIt) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        EditingGame game(LevelMode::Parkour, form);
        const auto rectOf = [&](std::string_view path) {
            return game.Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
        };
        // Closer, then back to the natural size.
        game.Click("ZoomOut");
        game.Click("ZoomIn");
        ASSERT_TRUE(game.IsShown("ScalePercent"));
        ASSERT_TRUE(game.ShowsText("100%"));
        EXPECT_TRUE(game.Find("ScalePercent")->GetComponentsInChildren<engine::Text>().empty())
            << "the toast alone speaks";
        const Rect ring = rectOf("ScalePercent/Ring"), toast = rectOf("ShowScaleInfo/Bubble");
        // Holding both the lower left and the upper right corner means holding the whole toast.
        EXPECT_TRUE(ring.Contains(toast.Min()) && ring.Contains(toast.Max())) << "it rings the toast";
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_editor_natural_size_{}.png", engine::test::PictureNameOf(form))));
        // One step farther is 85%. The toast goes on to tell the new zoom while the mark has to
        // vanish.
        game.Click("ZoomIn");
        EXPECT_TRUE(game.ShowsText("85%"));
        EXPECT_FALSE(game.IsShown("ScalePercent")) << "it marks the natural size only";
    }
}

TEST(EditorZoom, KeepsTheFloorOnThePalettesTopAndAZoomsWayBackGivesBackTheView) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        GameDriver game({.form = form});
        game.EnterAsGuest();
        // As a level played before sets its own zoom, which is not the builder's.
        EditingGame::View().SetLevel(EditingGame::View().GetViewLevel() + 1);
        game.CreateLevel("Run");
        // Later checks compare against this rectangle exactly, so going out and back may not leave
        // even a small drift.
        const Rect first = EditingGame::View().GetViewBounds();
        EXPECT_EQ(first.Min(), Vec2()) << "the first view stands on the stage's corner";
        EXPECT_EQ(first.height, 15) << "at the natural size";
        const std::string_view palette =
            form == engine::Form::Phone ? "MobileSourceListPanel" : "PCSourceListPanel/scrollRect/Bar";
        // The gap in screen pixels between the floor line and the palette's upper edge: positive
        // when the floor is higher, negative when the palette covers it.
        const auto floorAbovePalette = [&] {
            const StageConfig& stage = CurrentStageConfig();
            const float floor = EditingGame::OnScreen({0, stage.GroundRow * stage.SideLength}).y;
            return floor - game.Find(palette)->GetComponent<engine::RectTransform>()->ScreenRect().Max().y;
        };
        const float natural = floorAbovePalette();
        EXPECT_NEAR(natural, 0, 2) << "the palette covers the ground below the floor";
        for (int step = 0; step < 4; ++step) {
            game.Click("ZoomOut");
            // Compared with the gap at the natural size and not with zero. The first gap may be up
            // to two pixels, but no zoom step may change it by more than half a pixel.
            EXPECT_NEAR(floorAbovePalette(), natural, 0.5f)
                << "closer, at " << EditingGame::View().GetViewLevel();
        }
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_editor_closest_floor_{}.png", engine::test::PictureNameOf(form))));
        for (int step = 0; step < 4; ++step) game.Click("ZoomIn");
        EXPECT_EQ(EditingGame::View().GetViewBounds(), first) << "back at the natural size";
        // Farther holds the view on the stage's edge; the way back comes away from it again.
        for (int step = 0; step < 7; ++step) game.Click("ZoomIn");
        for (int step = 0; step < 7; ++step) game.Click("ZoomOut");
        EXPECT_EQ(EditingGame::View().GetViewBounds(), first) << "back from the farthest";
    }
}

TEST(EditorZoom, EachButtonIsLitWhileItStillChangesTheZoom) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        EditingGame game(LevelMode::Parkour, form);
        const auto lit = [&](const char* button) {
            return game.Find(button)->GetComponent<engine::Button>()->IsInteractable();
        };
        EXPECT_TRUE(lit("ZoomOut"));
        EXPECT_TRUE(lit("ZoomIn"));
        // Closer to the closest zoom, then farther to the farthest.
        for (const auto& [button, other] : {std::pair("ZoomOut", "ZoomIn"), std::pair("ZoomIn", "ZoomOut")}) {
            // Stops as soon as the button greys out. The limit of 20 only keeps a button that
            // never does from looping for ever, and the check after it then fails. The first round
            // ends at the closest zoom, so the second crosses the whole range.
            for (int step = 0; step < 20 && lit(button); ++step) game.Click(button);
            EXPECT_FALSE(lit(button)) << button;
            EXPECT_TRUE(lit(other)) << other;
            // Compared as a string_view, since == between two character pointers would compare
            // addresses and not text.
            if (std::string_view(button) == "ZoomOut") {
                EXPECT_TRUE(game.ShowsText("200%"));
                game.SavePng(engine::test::PicturePath(
                    fmt::format("hollowmere_editor_closest_{}.png", engine::test::PictureNameOf(form))));
            }
        }
    }
}

/// A test run with a spike in the runner's way, in which the runner dies.
class EditorTestRun : public testing::Test, public EditingGame {
protected:
    using GameDriver::Run;
    static constexpr int kSpikes = 200;

    EditorTestRun() {
        const Ptr<EditObject> spikes = EditAction::CreateObject(kSpikes, {14, 2, 0});
        // MoveObject takes a centre. Adding half the object's size puts its lower left corner on
        // (14, 2) whatever that size is: with half sizes of 0.5 the centre is (14.5, 2.5).
        EditAction::MoveObject(spikes, {Vec2(14, 2) + Vec2(spikes->GetHalfSize()), 0});
    }
    static Player& Runner() { return *ObjectManager::GetInstance()->GetPlayer(); }
    static bool StartPointShows() { return ObjectManager::GetInstance()->GetEditStartPoint()->Visible(); }
    static bool GridShows() {
        return GameApplication::Current().AppStage()->GetGizmos<StageGizmosRefGrid>()->IsRefGridVisible();
    }

    /// The pixels of the path's dots in a band of the screen between those columns, at the path's height, as
    /// far as the view shows them.
    int PathPixels(float fromX, float toX) {
        // The screen is saved as a file and read back, so the count is of what was really drawn.
        // Each call overwrites the same picture.
        const std::filesystem::path png = engine::test::PicturePath("hollowmere_editor_test_run_path.png");
        SavePng(png);
        const engine::Picture shot = engine::Picture::Decode(engine::Files::Read(png).value());
        const Rect view = View().GetViewBounds();
        // The ends are held half a unit inside the view, since pixels outside the picture cannot
        // be read. If this leaves the end before the start, no column is visited and the count is
        // 0.
        const Vec2 from = OnScreen({std::max(fromX, view.x + 0.5f), _pathY}),
                   to = OnScreen({std::min(toX, view.Max().x - 0.5f), _pathY});
        int dots = 0;
        // Searches nine rows, four on either side of the path's height, so that a dot is found
        // even when its centre is a few pixels off.
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
            for (int y = static_cast<int>(from.y) - 4; y <= static_cast<int>(from.y) + 4; ++y) {
                const engine::Rgba pixel = shot.At(x, y);
                // Counts clearly green pixels: green above 110 and more than 50 above red. (80,
                // 160, 90) counts, while a pale (200, 220, 200) does not.
                dots += pixel.g > 110 && pixel.g > pixel.r + 50;
            }
        return dots;
    }

    // World height at which PathPixels looks. The test has to set it before the first count.
    float _pathY = 0;
};

TEST_F(EditorTestRun, ShowsTheRunnerWholeAndNoneOfTheEditorsMarksOverIt) {
    ASSERT_TRUE(StartPointShows());
    ASSERT_TRUE(GridShows());
    // Saving puts the success toast on the screen just before the run starts, so the check below
    // can show that the run clears it away.
    Click("SaveLevelBtn");
    const std::string saved = engine::Localization::Translate("setting_key_success");
    ASSERT_TRUE(ShowsText(saved));
    Click("EditorRunBtn");
    Run(0.2);
    EXPECT_FALSE(ShowsText(saved)) << "the run's count shows alone";
    EXPECT_FALSE(StartPointShows()) << "its dashed frame stands over the runner";
    EXPECT_FALSE(GridShows()) << "a run shows the level as it is played";
    // The runner starts at the stage's left edge, and its hood trails behind it.
    for (const auto& renderer : Runner().GetContainer()->GetComponentsInChildren<engine::Renderer>())
        if (renderer->IsEnabled())
            EXPECT_GE(renderer->WorldBounds().Min().x, View().GetViewBounds().x - 0.01f)
                << renderer->Owner()->Name();
    // Taken while the runner still stands at the start, because its position no longer follows the
    // path once it falls.
    _pathY = Runner().GetPosition().y - 0.5f;

    WaitUntil("the runner dies", [] { return Runner().IsDead(); });
    Run(0.3);
    ASSERT_TRUE(IsShown("EditorRunBtn")) << "still in the run";
    // The band ends 1.5 units short of the runner, so that its own pixels are not taken for dots.
    EXPECT_EQ(PathPixels(2, Runner().GetPosition().x - 1.5f), 0)
        << "the path is drawn while the runner falls";

    // Nothing is clicked here: after the death the game has to return to the editor by itself, and
    // the save button marks its arrival.
    WaitFor("SaveLevelBtn");
    Run(0.5);
    EXPECT_TRUE(StartPointShows());
    EXPECT_TRUE(GridShows()) << "back in the editor, as its settings have it";
    // The same count must now find dots, which also proves that the zero above came from a hidden
    // path and not from looking in the wrong place. The band ends at 12, before the spikes at 14.
    EXPECT_GT(PathPixels(2, 12), 0) << "back in the editor, the path shows";
}

TEST(EditorModes, TheEditorSaysWhichKindOfLevelItIs) {
    for (const auto& [button, term] :
         {std::pair("rungActionBtn", "level_mode_free"), {"parkourBtn", "level_mode_parkour"}}) {
        GameDriver game;
        game.EnterAsGuest().CreateLevel("Marsh run", button);
        // Builds the expected line as the editor has to show it, with the translated kind of level
        // set into the translated sentence.
        const std::string said = engine::Localization::Translate(
            "editor_level_mode", {"0", engine::Localization::Translate(term)});
        EXPECT_TRUE(game.ShowsText(said)) << said;
        // Starts the test run directly on the manager, without the editor's button.
        LevelManager::GetInstance()->PlayEditLevel(true);
        game.Run(0.5);
        EXPECT_FALSE(game.ShowsText(said)) << "a test run shows the level alone";
    }
}

TEST(EditorModes, TheKindOfLevelFollowsALanguageChosenWhileTheEditorIsOpen) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        SCOPED_TRACE(testing::PrintToString(form));
        engine::Localization::SetLanguage("en");
        GameDriver game(app::Options{.form = form});
        game.EnterAsGuest().CreateLevel("Marsh run");
        ASSERT_TRUE(game.ShowsText("Runner level"));
        // The texts are written out and not translated here. If the language failed to change, a
        // translated expectation would be equally stale and still match. The round ends with
        // English, so the language is left as it was set at the start.
        for (const auto& [language, said, unsaid] :
             {std::tuple("zh", "跑酷关卡", "Runner level"), {"en", "Runner level", "跑酷关卡"}}) {
            engine::Localization::SetLanguage(language);
            // The editor stays open through the change, so the label has to renew itself and is
            // not simply built anew with the screen.
            game.Run(0.5);
            EXPECT_TRUE(game.ShowsText(said)) << said;
            EXPECT_FALSE(game.ShowsText(unsaid)) << unsaid;
            game.SavePng(engine::test::PicturePath(fmt::format("hollowmere_editor_level_kind_{}_{}.png",
                                                               engine::test::PictureNameOf(form), language)));
        }
    }
}

} // namespace
} // namespace Script
