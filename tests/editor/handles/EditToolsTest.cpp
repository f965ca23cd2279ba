/*
 * Works the level editor with real clicks and drags and checks what they leave in the level's
 * data. Each test starts its own game with a new level, picks a tool by event and acts on cells. A
 * tool stays in hand until it is put away or replaced, so the tests put it away before they select
 * or move an object.
 */
#include "editor/handles/EditTools.h"

#include "editor/EditingGame.h"
#include "objects/logic/player/Player.h"
#include "objects/model/EditStartPoint.h"

namespace Script {
namespace {

TEST(EditTools, ARotationBarTurnsItsSelectedCarrierAndKeepsTheTap) {
    constexpr int kFlamethrower = 225;
    EditingGame game;
    game.Pick(kFlamethrower);
    game.ClickCell({9, 6});
    game.PutToolAway();
    // The first click on this cell placed the carrier; without a tool in hand, the second selects
    // it.
    game.ClickCell({9, 6});
    const Ptr<EditObject> carrier = EditAction::GetSelectObjects().front();
    const Ref<EditRotationBar> bar = carrier->GetContainer()->GetComponentInChildren<EditRotationBar>();
    const std::string before = carrier->GetDataString();
    // Saved before the tap, so that the modified mark checked at the end can come only from the
    // turning.
    game.Levels().SaveLevel();

    game.ClickAt(game.OnScreen(bar->Owner()->Position()));
    EXPECT_NE(carrier->GetDataString(), before);
    EXPECT_EQ(GameStateEdit::CurrentState(), OperationStateDefine::Select);
    EXPECT_TRUE(EditAction::IsLevelModified());
}

TEST(EditTools, ATestRunStartsAtTheMarkerAndLeavesTheLevelAsItWasAlsoAfterARestart) {
    EditingGame game;
    const auto records = [] {
        List<std::string> all;
        // Records are listed in the manager's order, so the comparison after the run also notices
        // objects that changed places.
        for (const auto& object : ObjectManager::GetInstance()->GetEditObjects())
            all.push_back(object->GetDataString());
        return all;
    };
    const Ptr<EditStartPoint> marker = ObjectManager::GetInstance()->GetEditStartPoint();
    game.DragCells(engine::Vec2i(marker->GetLocation().front()), {6, 2});
    EXPECT_EQ(game.Levels().GetEditBornPoint(), Vec2(6, 2));
    game.Pick(EditingGame::kBlock);
    game.DragCells({9, 6}, {12, 6});
    const List<std::string> built = records();

    game.Levels().PlayEditLevel(true);
    game.Frames();
    // Column 6 reaches from 6 to 7, so its middle is 6.5 and the tolerance covers the whole cell.
    EXPECT_NEAR(ObjectManager::GetInstance()->GetPlayer()->GetPosition().x, 6.5f, 0.5f);
    game.Run(2);
    game.Levels().PlayEditLevel(false);
    EXPECT_EQ(records(), built);

    const std::string id = game.Levels().GetCurrentLevelId();
    const List<Vec2> cells = game.CentresOf(EditingGame::kBlock);
    ASSERT_TRUE(game.Levels().SaveLevel());
    game.Restart().EnterAsGuest();
    game.Open([&] { game.Levels().EditLevel(id); });
    // Both lists are sorted by position, so the order in which loading creates the blocks does not
    // matter.
    EXPECT_EQ(game.CentresOf(EditingGame::kBlock), cells);
    EXPECT_EQ(game.Levels().GetEditBornPoint(), Vec2(6, 2));
}

TEST(EditTools, TheLevelEndsAtItsLastObjectAfterEveryErasing) {
    EditingGame game;
    const auto lastColumn = [&] { return game.Levels().GetCurrentLevelStageData()->MaxRightColumn; };
    game.Pick(EditingGame::kBlock);
    for (const int column : {8, 10, 12, 16, 18}) game.ClickCell({column, 6});
    game.Raise(EraseEvent(true));
    game.ClickCell({8, 6}).ClickCell({18, 6});
    // Blocks remain at 10, 12 and 16; the last one is one cell wide and ends at 17.
    EXPECT_EQ(lastColumn(), 17);

    game.PutToolAway();
    // The move leaves blocks at 10, 12 and 14. Erasing the one at 10, which is not the last, must
    // still give the end of the moved block, 14 + 1 = 15.
    game.DragCells({16, 6}, {14, 6});
    game.Raise(EraseEvent(true));
    game.ClickCell({10, 6});
    EXPECT_EQ(lastColumn(), 15);
}

} // namespace
} // namespace Script
