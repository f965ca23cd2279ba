/*
 * Plays a level editor through posted mouse and key events and raised editor events, then checks
 * the objects, selection frames, occupied cells and state that come of them. The fixture is both
 * the test and the game it drives, so its helpers act on the editor that the test body sees. What
 * a drag does depends on the steps before it: with a block picked it paints, with no tool it
 * frames a selection from an empty cell or moves what it starts on.
 */
#include "audio/AudioManager.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosMusicProgressBar.h"
#include "editor/EditingGame.h"
#include "editor/handles/Drager.h"
#include "editor/panels/LevelSnapshot.h"
#include "levels/stage/EffectModule.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/EditorRenderer.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"

namespace Script {
namespace {

using engine::Key, engine::MouseButton, engine::MouseButtonEvent, engine::MouseMoveEvent;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;
using State = OperationStateDefine;

class Editing : public testing::Test, public EditingGame {
protected:
    using GameDriver::Run;

    /// Blocks at (8, 6) and (9, 6), with no tool in hand.
    void PlacePair() {
        Pick(kBlock);
        DragCells({8, 6}, {9, 6});
        PutToolAway();
    }
    void SelectPair() {
        PlacePair();
        // Starts on an empty cell, since a drag that starts on a block would move it. Columns 7 to
        // 11 and rows 5 to 8 take in both blocks.
        DragCells({11, 8}, {7, 5});
    }
    /// Presses on one cell and moves to another in a single step, without letting go.
    void Carry(engine::Vec2i from, engine::Vec2i to) {
        Post(MouseMoveEvent{CellOnScreen(from)});
        // The pointer is already on the first cell, so the press lands there. The button stays
        // down until Release(), which lets a test act in mid stroke.
        Post(MouseButtonEvent{MouseButton::Left, true});
        Post(MouseMoveEvent{CellOnScreen(to)});
        Frames();
    }
    void Release() {
        Post(MouseButtonEvent{MouseButton::Left, false});
        Frames();
    }
    static bool IsTaken(Vec2 cell) {
        return !GameApplication::Current().GetObjectHolder()->GetObjectAtRefGrid(cell).empty();
    }
    static auto IsThePair() { return ElementsAre(Vec2(8.5f, 6.5f), Vec2(9.5f, 6.5f)); }
    /// Of the objects of a source: how many carry a frame's renderer, and how many of those draw a frame.
    static std::pair<int, int> FramesOf(int source) {
        // The renderer stays on an object when its frame is hidden, so a block selected and then
        // dropped counts as (1, 0).
        std::pair<int, int> frames;
        for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
            if (const auto frame = object->GetContainer()->GetComponent<EditorRenderer>();
                frame && object->GetSrcId() == source) {
                ++frames.first;
                frames.second += frame->IsEnabled() ? 1 : 0;
            }
        return frames;
    }
};

TEST_F(Editing, ObjectsSnapByTheParityOfTheirSizeAndKeepInsideTheStage) {
    const auto handle = Make<Drager>();
    const float top = CurrentStageConfig().GetStageHeight();
    // An odd size centres on the middle of a cell and an even one on a line between cells: 5.3
    // becomes 5.5 at size 1 and 5 at size 2. Halfway between two lines, as 5.5 is at size 2, the
    // lower one is taken. A width of 3 cannot centre left of 1.5 without leaving the stage, and a
    // height of 2 is lifted from 2.2 to 3 because the ground reaches up to 2.
    const struct {
        Vec2 centre, size, landing;
    } cases[] = {{{5.3f, 3.8f}, {1, 1}, {5.5f, 3.5f}}, {{5.3f, 3.8f}, {2, 2}, {5, 4}},
                 {{5.5f, 4.5f}, {2, 2}, {5, 4}},       {{0.7f, 5.5f}, {3, 1}, {1.5f, 5.5f}},
                 {{5.3f, 2.2f}, {2, 2}, {5, 3}},       {{5.5f, top - 2.9f}, {1, 4}, {5.5f, top - 2}}};
    for (const auto& [centre, size, landing] : cases)
        EXPECT_EQ(handle->GetLocatedPoint({centre, 0}, size), landing);

    // At size 1 a centre of 2999.5 ends exactly at 3000, the right edge; the next cell is outside.
    EXPECT_TRUE(handle->CheckRange({2999.5f, 2.5f}, {1, 1}));
    EXPECT_FALSE(handle->CheckRange({3000.5f, 2.5f}, {1, 1}));
    EXPECT_FALSE(handle->CheckRange({5.5f, 1.5f}, {1, 1}));
}

TEST_F(Editing, AClickPlacesAndALargeObjectReplacesWhatItCovers) {
    Pick(kBlock);
    EXPECT_FALSE(EditAction::IsLevelModified());
    ClickAt(OnScreen({9.3f, 5.8f}));
    EXPECT_THAT(CentresOf(kBlock), ElementsAre(Vec2(9.5f, 5.5f)));
    EXPECT_TRUE(EditAction::IsLevelModified());

    // The even size puts the centre on (10, 6), so it covers the cell (9, 5) where the block
    // stands.
    Pick(kLarge);
    ClickAt(OnScreen({10.3f, 5.8f}));
    EXPECT_THAT(CentresOf(kLarge), ElementsAre(Vec2(10, 6)));
    EXPECT_THAT(CentresOf(kBlock), IsEmpty());

    DragCells({13, 6}, {13, 1});
    ClickCell({13, 1});
    EXPECT_THAT(CentresOf(kLarge), ElementsAre(Vec2(10, 6))) << "nothing lands in the ground";
}

TEST_F(Editing, AQuickStrokePaintsEveryCellOnceUpToTheLimit) {
    Pick(kBlock);
    // Both positions arrive in one step, so the cells between them have to be filled in along the
    // line: columns 6 to 13 make eight blocks.
    Carry({6, 6}, {13, 6});
    Release();
    EXPECT_THAT(CentresOf(kBlock), SizeIs(8));

    DataConfigManager::GetInstance()
        ->GetConfigData<EditSourceListData>("edit_source_list_data")
        ->GetEditSourceItemData(kBlock)
        ->LimitCount = 10;
    // Eight blocks stand already, so two of the next stroke's eight fit under the limit of 10.
    Pick(kBlock);
    DragCells({6, 8}, {13, 8});
    ClickCell({6, 9});
    EXPECT_THAT(CentresOf(kBlock), SizeIs(10));
    EXPECT_TRUE(ShowsText("as many of these"));
}

TEST_F(Editing, TheEraserTakesAllOnItsWayButTheStartPoint) {
    PlacePair();
    const auto start = ObjectManager::GetInstance()->GetEditStartPoint();
    Raise(EraseEvent(true));
    Carry({6, 6}, {12, 6});
    Release();
    ClickAt(OnScreen(start->GetCenterPoint()));
    EXPECT_THAT(CentresOf(kBlock), IsEmpty());
    EXPECT_FALSE(start->IsDestroyed());
}

TEST_F(Editing, TheDeleteKeyRemovesOnlyWhatIsStillSelected) {
    PlacePair();
    ClickCell({8, 6});
    ClickCell({8, 6});
    Press(Key::Delete);
    EXPECT_THAT(CentresOf(kBlock), IsThePair());

    ClickCell({8, 6});
    // Picking a tool ends the selection. One object is still listed in the clipboard, and Delete
    // must not act on it.
    Pick(kBlock);
    EXPECT_THAT(EditAction::GetClipBoardObjects(), SizeIs(1));
    Press(Key::Delete);
    EXPECT_THAT(CentresOf(kBlock), IsThePair());

    PutToolAway();
    ClickCell({8, 6});
    Press(Key::Delete);
    EXPECT_THAT(CentresOf(kBlock), ElementsAre(Vec2(9.5f, 6.5f)));
}

TEST_F(Editing, OnlyWhatIsSelectedOrCopiedIsFramed) {
    PlacePair();
    EXPECT_EQ(FramesOf(kBlock), std::pair(0, 0));
    for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
        EXPECT_FALSE(object->SelectedEvent) << "the editor hears every selection through one listener";
    EXPECT_FALSE(IsShown("DeleteBtn"));
    ClickCell({8, 6});
    EXPECT_EQ(FramesOf(kBlock), std::pair(1, 1));
    EXPECT_TRUE(IsShown("DeleteBtn"));
    ClickCell({8, 6});
    EXPECT_EQ(FramesOf(kBlock), std::pair(1, 0));
    EXPECT_FALSE(IsShown("DeleteBtn"));

    DragCells({11, 8}, {7, 5});
    Raise(CopyPasteEvent(CopyPasteEvent::CopyPaste));
    // Counts the drawn frames alone, because the originals keep their renderers after losing their
    // frames.
    EXPECT_EQ(FramesOf(kBlock).second, 2) << "the copies afloat";
    DragCells({8, 4}, {8, 8});
    EXPECT_EQ(FramesOf(kBlock).second, 0);
}

TEST_F(Editing, AFramedSelectionMovesAsOneOrGoesBack) {
    SelectPair();
    EXPECT_EQ(GameStateEdit::CurrentState(), State::MultipleChoice);
    DragCells({8, 6}, {8, 1});
    EXPECT_THAT(CentresOf(kBlock), IsThePair());
    EXPECT_TRUE(IsTaken({9, 6}));

    // The left block moves to where the right one was, so the pair must not count as an obstacle
    // to itself, or one would replace the other.
    DragCells({8, 6}, {9, 6});
    EXPECT_THAT(CentresOf(kBlock), ElementsAre(Vec2(9.5f, 6.5f), Vec2(10.5f, 6.5f)));
    EXPECT_FALSE(IsTaken({8, 6}));
    ClickCell({13, 9});
    EXPECT_EQ(GameStateEdit::CurrentState(), State::Empty);
}

TEST_F(Editing, AToolThatIsPutAwayInMidStrokeLeavesNothingAfloat) {
    PlacePair();
    Carry({8, 6}, {12, 8});
    // The button is still down here. The lifted block has to go back to its cell, and the release
    // that follows must find nothing to set down.
    PutToolAway();
    Release();
    EXPECT_THAT(CentresOf(kBlock), IsThePair());
    EXPECT_TRUE(IsTaken({8, 6}));

    Pick(kLarge);
    Carry({12, 6}, {13, 8});
    PutToolAway();
    Release();
    EXPECT_THAT(CentresOf(kLarge), IsEmpty());
}

TEST_F(Editing, PastedCopiesFollowOneDragOrAreThrownAway) {
    const auto paste = [] { Raise(CopyPasteEvent(CopyPasteEvent::CopyPaste)); };
    paste();
    EXPECT_TRUE(ShowsText("Select something"));

    SelectPair();
    paste();
    EXPECT_THAT(CentresOf(kBlock), SizeIs(4));
    DragCells({8, 3}, {8, 1});
    EXPECT_THAT(CentresOf(kBlock), IsThePair()) << "the finger ended in the ground";

    paste();
    // The copies are still afloat and no part of the level, so two records are saved and not four.
    Levels().SaveLevel();
    EXPECT_THAT(Levels().GetCurrentLevelStageData()->ObjectDataList, SizeIs(2));

    PutToolAway();
    paste();
    DragCells({8, 4}, {9, 6});
    const List<Vec2> all = CentresOf(kBlock);
    ASSERT_THAT(all, SizeIs(4));
    EXPECT_EQ(all[3] - all[2], Vec2(1, 0));
    EXPECT_TRUE(IsTaken(glm::floor(all[3])));
    EXPECT_EQ(GameStateEdit::CurrentState(), State::Empty);
}

TEST_F(Editing, AGroupKeepsItsLayoutAndSkipsWhatCannotBeMade) {
    SelectPair();
    // The first two records cannot be made into objects, and skipping them must not lose those
    // behind. The pair's data is read before Delete removes the blocks.
    BlockRecords group{{987654, "{}"}, {kBlock, "not a record"}};
    for (const auto& object : EditAction::GetSelectObjects())
        group.push_back({kBlock, object->GetDataString()});
    Press(Key::Delete);
    PCResourceDragItemEvent request(0, true, group, {});
    request.DrawMode = BlockDrawMode::Multiple;
    Raise(request);

    ClickCell({12, 1});
    EXPECT_THAT(CentresOf(kBlock), IsEmpty());
    // The pair counts as 2 by 1, so 12.2 snaps to the line at 12 and 8.7 to the middle at 8.5. The
    // blocks lie half a cell to either side, at 11.5 and 12.5.
    ClickAt(OnScreen({12.2f, 8.7f}));
    EXPECT_THAT(CentresOf(kBlock), ElementsAre(Vec2(11.5f, 8.5f), Vec2(12.5f, 8.5f)));
}

TEST_F(Editing, TheWheelZoomsAndKeysAndTheRightButtonPan) {
    const float x = View().GetPosition().x;
    Press(Key::D);
    EXPECT_FLOAT_EQ(View().GetPosition().x, x + 0.5f);
    // Dragging four cells to the left moves the view 4 to the right, on top of the 0.5 from the
    // key.
    Drag(CellOnScreen({14, 7}), CellOnScreen({10, 7}), MouseButton::Right);
    EXPECT_NEAR(View().GetPosition().x, x + 4.5f, 0.6f);

    Post(engine::WheelEvent{{0, 1}});
    Frames();
    EXPECT_TRUE(ShowsText("115%"));
    Run(2.1);
    EXPECT_FALSE(IsShown("ShowScaleInfo"));
}

TEST_F(Editing, TheMusicPreviewRunsALineFromTheLeftOfTheView) {
    const auto line = GameApplication::Current().AppStage()->GetGizmos<StageGizmosMusicProgressBar>();
    Raise(MusicEvent(true));
    Run(2);
    EXPECT_TRUE(AudioManager::GetInstance()->IsPlaying());
    EXPECT_NEAR(line->GetPosition().x, 0.5f + 2 * Levels().GetCurrentLevelPlayerSpeed(), 0.3f);
    Raise(MusicEvent(false));
    EXPECT_FALSE(AudioManager::GetInstance()->IsPlaying());
}

TEST_F(Editing, ACoverIsTakenWithoutTheRingOfTheTapThatSavedIt) {
    PlacePair();
    // Both in one frame, so that nothing else of the level has moved between them.
    EffectModule& effects = RequireModule<EffectModule>();
    // This ring plays far outside the view, so the first picture shows the level without one. The
    // second plays at the origin, and any trace of it would change the bytes.
    effects.PlayCameraEffect(EffectDefine::ClickScreenEffect, Vec2(-999), CameraEffectDepthDefine::Top);
    const Bytes untouched = SaveLevelThumbnails();
    effects.PlayCameraEffect(EffectDefine::ClickScreenEffect, Vec2(0), CameraEffectDepthDefine::Top);
    EXPECT_EQ(SaveLevelThumbnails(), untouched);
}

} // namespace
} // namespace Script
