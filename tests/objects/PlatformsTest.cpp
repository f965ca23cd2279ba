/*
 * Checks platforms, ropes, doors and jump points, from being drawn and stretched in the editor to
 * carrying the runner in play. Editor tests shape an object by dragging its ends and compare its
 * rectangle, cells or record; some then start a test run and read the runner's feet. The tests
 * that need a long level, a death or a replay play a hand-made level instead. Several compare two
 * objects or two moments within one run, so that they do not depend on exact times. The last ones
 * feed in damaged records and run move commands without a level.
 */
#include "core/camera/GameCamera.h"
#include "core/objects/ObjectHolder.h"
#include "editor/state/LevelRoom.h"
#include "engine/files/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "levels/files/LevelPackage.h"
#include "objects/BuildingGame.h"
#include "objects/logic/platforms/CustomMoveBehaviour.h"
#include "objects/logic/platforms/PlatformV2.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/PlatformRecords.h"
#include "physics/RunningGame.h"
#include "physics/items/PhysicsItemJumpPoint.h"
#include "physics/player/PlayerController.h"
#include "physics/settings/PlatformSettings.h"
#include "screens/revive/ReviveModule.h"
#include "support/EngineTest.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

using engine::Json;
using testing::ElementsAre;

// Source ids, as Put and CreateObject take them.
constexpr int kTurf = 10, kLedge = 40, kLift = 42, kBoardwalk = 43, kTerrace = 44, kDrifting = 45,
              kLilyPad = 46, kRope = 48, kDoor = 49;

TEST(ContinuousBlocks, JoinTheirNeighboursAndPartWhenOneGoes) {
    BuildingGame game;
    game.Pick(kTurf);
    game.DragCells({8, 4}, {10, 4});
    game.Put(game.kBlock, {11, 4});
    // Looks the column up again in the holder's grid on each call, so it gives what stands there
    // now. The cell must be occupied when the result is used.
    const auto at = [](int column) {
        return GameApplication::Current()
            .ObjectHolder()
            ->GetObjectAtRefGrid({column, 4}, 0)
            .Cast<EditObject>();
    };
    const auto sides = [&](int column) { return at(column)->Record<ContinuousBlockData>().SideFlag; };
    // A set bit is a side that is still open. A turf alone has 15; a neighbour on the right takes
    // 4 away and one on the left takes 1. So the ends have 15 - 4 = 11 and 15 - 1 = 14, and the
    // middle has 10. The plain block in column 11 does not count as a neighbour.
    EXPECT_THAT((List<int>{sides(8), sides(9), sides(10)}), ElementsAre(11, 10, 14));
    EXPECT_TRUE(at(8)->GetContent()->Find("Left") && !at(8)->GetContent()->Find("Right"));

    EditAction::RemoveObject(at(9));
    // With the middle gone, both ends are alone again and have all four sides.
    EXPECT_THAT((List<int>{sides(8), sides(10)}), ElementsAre(15, 15));
}

TEST(Stretching, ABoardwalkFollowsItsEndAndTakesTheCellsThatItCovers) {
    BuildingGame game;
    const auto walk = game.Put(kBoardwalk, {6, 5});
    game.Put(game.kBlock, {10, 5});
    // The boardwalk starts three cells wide, so its right end is in column 8. Dragged to column 11
    // it covers columns 6 to 11, and the block in column 10 has to give way.
    game.DragEnd({8.5f, 5.5f}, {11.5f, 5.5f});
    EXPECT_EQ(walk->GetViewRect(), Rect(6, 5, 6, 1));
    EXPECT_EQ(GameApplication::Current().ObjectHolder()->GetObjectAtRefGrid({10, 5}, 0), walk);
    EXPECT_TRUE(game.CentresOf(game.kBlock).empty());

    game.DragEnd({6.5f, 5.5f}, {14.5f, 5.5f});
    // The left end is dragged past the right one. The right edge stays at 12, so with the least
    // width of 2 the boardwalk begins at 10.
    EXPECT_EQ(walk->GetViewRect(), Rect(10, 5, 2, 1)) << "an end stops at the least width";
}

TEST(Stretching, AWallAndARopeKeepToTheirLimits) {
    BuildingGame game;
    const auto wall = game.PutStretched(kTerrace, {6, 3}, {6.5f, 5.5f}, {4.5f, 7.5f});
    // The upper left corner goes two cells out and two up while the lower right one stays: the
    // wall grows from 3 by 3 to 5 by 5.
    EXPECT_EQ(wall->GetViewRect(), Rect(4, 3, 5, 5));
    EXPECT_EQ(wall->GetContent()->ChildCount(), 25 + 5);
    // The collider's centre is stored relative to the object, so the two are added. The sum lies a
    // little below the wall's top, which is at 8.
    EXPECT_FLOAT_EQ(wall->Record<StretchableWallData>().ColliderCenter.y + wall->GetPosition().y, 7.8f);

    const auto rope = game.PutStretched(kRope, {11, 3}, {13.5f, 3.5f}, {14.5f, 3.5f});
    // The end is pulled six rows up but stops at three: a rope rises at most one row for each
    // column, and this one spans three columns.
    game.DragEnd({14.5f, 3.5f}, {14.5f, 9.5f});
    EXPECT_THAT(rope->GetLocation(), ElementsAre(Vec2(11, 3), Vec2(12, 4), Vec2(13, 5), Vec2(14, 6)));
}

TEST(Stretching, ARopeTakesTheCellsOfItsLineFromALevelsBoundsNotTheBoxAroundIt) {
    BuildingGame game;
    const auto rope = game.PutStretched(kRope, {11, 3}, {13.5f, 3.5f}, {21.5f, 13.5f});
    // The line goes ten columns across and ten rows up, which takes one cell in each of 11
    // columns. The box around it would have 121.
    ASSERT_EQ(rope->GetLocation().Count(), 11) << "as long and as steep as a rope may be";

    const LevelLimits limits = LevelLimits::OfTheGame();
    // The blocks below fill the cells that the ropes leave, which works only if both kinds count
    // towards the same layer.
    ASSERT_EQ(limits.LayerOf(kRope), limits.LayerOf(game.kBlock));
    const LevelPlayerData runner;
    // Side by side on the stage, a column apart, each line on cells of its own, in bands as high as a rope;
    // a rope's lines cannot cover every cell, so blocks take the cells that they leave, and the layer is
    // full.
    const engine::Json record = engine::Json::Parse(rope->GetDataString());
    const List<Vec2> line = rope->GetLocation();
    const ZemCore::PlacingArea stage = limits.Placing();
    // One flag for each cell of the stage, row by row from the ground row up.
    std::vector<bool> covered(static_cast<std::size_t>(limits.PlacingCells()));
    // Returns the proxy type because a vector of bool cannot give a plain reference to an element.
    // The second row's third cell, for example, is at stage.columns + 2.
    const auto at = [&](Vec2 cell) -> std::vector<bool>::reference {
        return covered[static_cast<std::size_t>((cell.y - stage.groundRow) * stage.columns + cell.x)];
    };
    List<ObjectSaveData> full;
    for (int band = stage.groundRow; band + 11 <= stage.rows; band += 11)
        for (int column = 0; column + 11 <= stage.columns; ++column) {
            // The shift from the first cell of the original line to this place. The same shift
            // goes to the position and to the marked cells, so the flags match the record.
            const Vec2 moved = Vec2(column, band) - line.front();
            engine::Json placed = record;
            // Only the position is replaced; the rope's end points stay as recorded and move along
            // with it.
            placed.Set("Position", engine::ToJson(rope->GetPosition() + Vec3(moved, 0)));
            full.push_back({.SrcId = kRope, .ObjectData = placed.Dump()});
            for (const Vec2& cell : line) at(cell + moved) = true;
        }
    const auto ropes = full.Count();
    // A block goes on each cell that no rope has taken, its centre half a cell in from the corner.
    for (int row = stage.groundRow; row < stage.rows; ++row)
        for (int column = 0; column < stage.columns; ++column)
            if (!at(Vec2(column, row)))
                full.push_back(
                    {.SrcId = game.kBlock,
                     .ObjectData = fmt::format(R"({{"SrcId":1,"Position":{{"x":{},"y":{},"z":0}}}})",
                                               column + 0.5, row + 0.5)});
    // Makes sure of the setup first: 11 cells for a rope and one for a block must add up to the
    // whole stage, or the level would not be exactly full.
    ASSERT_EQ(std::int64_t{ropes} * 11 + (full.Count() - ropes), limits.PlacingCells());
    const auto checked = [&](const List<ObjectSaveData>& objects) {
        LevelStageData level;
        level.ObjectDataList = objects;
        return CheckLevel(level, runner, limits);
    };
    const std::optional<LevelRefusal> taken = checked(full);
    // The detail is read only if the check fails, when there is a refusal to read it from. Counted
    // by their boxes, the ropes alone would take far more than the layer holds.
    EXPECT_FALSE(taken) << taken->detail;
    // A rope more takes the cells of its line past what the layer holds.
    List<ObjectSaveData> aRopeMore = full;
    // A copy of the first rope at the same place, so nothing but the count of cells changes.
    aRopeMore.push_back(full.front());
    const std::optional<LevelRefusal> refused = checked(aRopeMore);
    ASSERT_TRUE(refused);
    // Names the limit, so that a refusal for some other reason does not pass.
    EXPECT_THAT(refused->detail, testing::HasSubstr("cells of a layer"));
    // The editor holds one rope. Its 11 cells fit into the 100 left free here, while a box of 121
    // would not.
    EXPECT_TRUE(LevelRoom::HasRoomFor(LevelCost{.cells = limits.Cells() - 100}))
        << "the editor counts the same";
}

TEST(Stretching, EachKindIsTakenAsLargeAsTheEditorStretchesItAndRefusedACellLarger) {
    BuildingGame game;
    // Each is dragged to the most that the editor stretches it.
    const auto walk = game.PutStretched(kBoardwalk, {2, 5}, {4.5f, 5.5f}, {26.5f, 5.5f});
    const auto wall = game.PutStretched(kTerrace, {18, 8}, {18.5f, 10.5f}, {5.5f, 17.5f});
    const auto rope = game.PutStretched(kRope, {2, 3}, {4.5f, 3.5f}, {26.5f, 13.5f});
    // From column 2 to 26 is 25 cells. The terrace keeps its right edge at 21 and reaches out to
    // 5, which gives 16, and the rope spans 24 columns and 10 rows.
    ASSERT_EQ(walk->GetViewRect(), Rect(2, 5, 25, 1));
    ASSERT_EQ(wall->GetViewRect(), Rect(5, 8, 16, 10));
    ASSERT_EQ(rope->Record<RopeData>().EndPoint - rope->Record<RopeData>().StartPoint, Vec2(24, 10));

    const LevelLimits limits = LevelLimits::OfTheGame();
    // Checks a level that holds this one record, so a refusal can come from nothing else in it.
    const auto refusal = [&](int source, const Json& record) {
        LevelStageData stage;
        stage.ObjectDataList.push_back({.SrcId = source, .ObjectData = record.Dump()});
        return CheckLevel(stage, LevelPlayerData(), limits);
    };
    // Adds one to a number of the record, or to one axis of a point if an axis is named. The
    // object itself is not changed.
    const auto grown = [](const Ptr<EditObject>& object, std::string_view member,
                          std::string_view axis = "") {
        Json record = Json::Parse(object->GetDataString());
        if (axis.empty()) {
            record.Set(member, record[member].AsDouble() + 1);
        } else {
            // The point is taken out, changed and put back, so that its other axis is kept.
            Json point = record[member];
            point.Set(axis, point[axis].AsDouble() + 1);
            record.Set(member, point);
        }
        return record;
    };
    const std::tuple<const char*, Ptr<EditObject>, const char*, const char*> cases[] = {
        {"a longer boardwalk", walk, "Length", ""},
        {"a wider terrace", wall, "Column", ""},
        {"a taller terrace", wall, "Row", ""},
        {"a longer rope", rope, "EndPoint", "x"},
        {"a steeper rope", rope, "EndPoint", "y"}};
    for (const auto& [what, object, member, axis] : cases) {
        // The record is first checked as the editor wrote it. The refusal that follows can then be
        // put down to the one cell more.
        const std::optional<LevelRefusal> taken =
            refusal(object->GetSrcId(), Json::Parse(object->GetDataString()));
        EXPECT_FALSE(taken) << what << ": " << taken->detail;
        const std::optional<LevelRefusal> refused = refusal(object->GetSrcId(), grown(object, member, axis));
        EXPECT_TRUE(refused) << what;
        // The checks below read the refusal and need one to be there.
        if (!refused) continue;
        EXPECT_EQ(refused->term, "level_refused_large") << what;
        EXPECT_THAT(refused->detail, testing::HasSubstr("where the editor makes one of at most")) << what;
    }
}

TEST(Stretching, OnlyAWallStaysInItsPlaceInDepthWhileAnEndIsHeld) {
    BuildingGame game;
    // The last value says whether the object comes forward, to a depth of -1, while its end is
    // held.
    const std::tuple<int, Vec2, Vec2, bool> cases[] = {{kBoardwalk, {6, 5}, {8.5f, 5.5f}, true},
                                                       {kTerrace, {12, 3}, {12.5f, 5.5f}, false},
                                                       {kRope, {18, 3}, {20.5f, 3.5f}, true}};
    for (const auto& [source, cell, end, forward] : cases) {
        const Ref<SceneObject> container = game.Put(source, cell)->GetContainer();
        const float rest = container->Position().z;
        game.Post(engine::MouseMoveEvent{game.OnScreen(end)});
        game.Post(engine::MouseButtonEvent{engine::MouseButton::Left, true});
        // Long enough for the long press, as in DragEnd, but the pointer does not move, so nothing
        // is stretched.
        game.Run(0.3);
        EXPECT_EQ(container->Position().z, forward ? -1 : rest) << source;
        // The button is released before the next kind is tried, and the object must be back at the
        // depth it had.
        game.Post(engine::MouseButtonEvent{engine::MouseButton::Left, false});
        game.Frames();
        EXPECT_EQ(container->Position().z, rest) << source;
    }
}

TEST(Stretching, AReshapedBoardwalkTerraceAndRopeCarryAndHoldTheRunnerInTheNextRun) {
    BuildingGame game;
    const auto walk = game.PutStretched(kBoardwalk, {6, 5}, {8.5f, 5.5f}, {15.5f, 5.5f});
    const auto wall = game.PutStretched(kTerrace, {22, 3}, {22.5f, 5.5f}, {20.5f, 7.5f});
    const auto rope = game.PutStretched(kRope, {30, 5}, {32.5f, 5.5f}, {38.5f, 5.5f});
    ASSERT_EQ(walk->GetViewRect(), Rect(6, 5, 10, 1));
    ASSERT_EQ(wall->GetViewRect(), Rect(20, 3, 5, 5));
    ASSERT_EQ(rope->GetViewRect().Max().x, 39);

    game.StartTest();
    // Sets the runner above the place and lets it fall. The wait also ends for a runner that drops
    // straight through, so its height is read again a tenth of a second later and must still be at
    // the top.
    const auto landsOn = [&](Vec2 from, float top) {
        game.Runner().SetPosition(from);
        game.WaitUntil("the runner lands", [&] { return game.Feet().y < top + 0.05f; }, 2);
        game.Run(0.1);
        return std::abs(game.Feet().y - top) < 0.05f;
    };
    EXPECT_TRUE(landsOn({10.5f, 7.5f}, 6)) << "on the part of the boardwalk that the drag added";
    EXPECT_TRUE(landsOn({20.5f, 9.5f}, 8)) << "on the terrace's new top";

    // From beyond the rope's first length, which was two cells.
    game.Runner().SetPosition(32.5f, 3);
    game.Run(0.1);
    game.Press(engine::Key::Space);
    game.Run(0.2);
    // Two heights a fifth of a second apart tell hanging from jumping: they are equal only if the
    // rope holds the runner.
    const float hanging = game.Feet().y;
    game.Run(0.2);
    EXPECT_TRUE(hanging > 3 && std::abs(game.Feet().y - hanging) < 0.01f && game.Feet().x < 39)
        << "slides along the rope's new length: " << hanging;
}

TEST(Handles, TurnTheirObjects) {
    BuildingGame game;
    const auto lift = game.Put(kLift, {6, 4}), door = game.Put(kDoor, {12, 4});
    // Finds the handle's place on the screen again for each tap, so it does not matter whether the
    // last tap has moved it.
    const auto tap = [&](const Ptr<EditObject>& object, const char* handle) {
        game.ClickAt(game.OnScreen(object->GetContainer()->FindDeep(handle)->Position()));
    };
    // The lift switches between two directions, so the second tap undoes the first.
    for (const float direction : {1, -1}) {
        tap(lift, "DirectionBar");
        EXPECT_EQ(lift->GetConfigData<PhysicsPlatformSettings>()->moveDirection.y, direction);
    }
    // The door's direction goes up by one with each tap and from 3 back to 0.
    for (const int direction : {2, 3, 0}) {
        tap(door, "RotationBar");
        EXPECT_EQ(door->Record<OnewayDoorData>().passDirection, direction);
    }
}

TEST(Platforms, ALedgeIsPassedFromBelowAndCarriesFromAbove) {
    BuildingGame game(LevelMode::Free);
    game.Put(kLedge, {8, 3});
    game.StartTest();
    game.WalkTo(9);
    // The condition is never true, so the key is held for the full 0.3 seconds.
    game.HoldUntil(engine::Key::Space, [] { return false; }, 0.3);
    game.Run(1);
    // The ledge is in row 3, so its top is at 4. The runner has come up through it from the ground
    // and stands on it.
    EXPECT_NEAR(game.Feet().y, 4, 0.05);
}

TEST(Platforms, ADriftingLedgeCarriesTheRunnerAndRestsInTheEditor) {
    BuildingGame game(LevelMode::Free);
    const auto ledge = game.Put(kDrifting, {8, 4});
    game.ClickAt(game.OnScreen(ledge->GetContainer()->FindDeep("RotationBar")->Position()));
    game.StartTest();
    // The feet as seen from the ledge. This stays the same while the ledge carries the runner,
    // wherever it goes.
    const auto fromLedge = [&] { return game.Feet() - Vec2(ledge->GetContent()->Position()); };
    game.Runner().SetPosition(Vec2(ledge->GetContent()->Position()) + Vec2(0, 1.6f));
    game.Run(0.5);
    const Vec2 stand = fromLedge();
    game.Run(2);
    // Shows that the ledge has really moved. Without that, a runner who simply stood still would
    // pass the next check.
    EXPECT_LT(ledge->GetContent()->LocalPosition().x, -1);
    EXPECT_LT(glm::distance(fromLedge(), stand), 0.1);

    game.StopTest();
    game.Run(1);
    // Exactly at its starting place, and still there a second after the run has ended.
    EXPECT_EQ(ledge->GetContent()->LocalPosition(), Vec3());
}

class DriftingLedges : public RunningGame {
protected:
    /// One by the start and `far` far ahead, side by side, in that order.
    List<Ptr<PlatformV2>> PlayANearAndAFarOne(int far = 1) {
        HandMadeLevel level{.length = 200};
        level.Put(kDrifting, 12, 10);
        // The far ones stand four columns apart from column 150 on, out of view at the start of a
        // level that is 200 long.
        for (int i = 0; i < far; ++i) level.Put(kDrifting, 150 + 4 * i, 10);
        Play(level);
        List<Ptr<PlatformV2>> ledges;
        for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
            if (object->GetSrcId() == kDrifting) ledges.push_back(object.Cast<PlatformV2>());
        // Sorted by place, so the tests may take index 0 as the near ledge without relying on the
        // manager's order.
        std::ranges::sort(ledges, {},
                          [](const Ptr<PlatformV2>& ledge) { return ledge->GetContent()->Position().x; });
        return ledges;
    }
};

TEST_F(DriftingLedges, OneFarAheadHoldsStillUntilTheRunNearsAndThenStandsWhereItsRunHasTakenIt) {
    const List<Ptr<PlatformV2>> ledges = PlayANearAndAFarOne();
    ASSERT_EQ(ledges.size(), 2u);
    // The first is moved wherever it is, to show where the run takes a ledge.
    ledges[0]->GetMoveComponent()->HoldFarFromView(false);
    // The local position is measured from each ledge's own place, so the two can be compared
    // although they stand far apart.
    const Ref<SceneObject> shown = ledges[0]->GetContent(), far = ledges[1]->GetContent();
    Run(0.5);
    EXPECT_NE(shown->LocalPosition(), Vec3());
    EXPECT_EQ(far->LocalPosition(), Vec3());

    RunTo(140);
    Frames();
    EXPECT_NE(far->LocalPosition(), Vec3());
    // The far ledge did not move while it waited, yet it must be where an unbroken run would have
    // it, not at the beginning of its way.
    EXPECT_TRUE(engine::Approximately(far->LocalPosition(), shown->LocalPosition()))
        << far->LocalPosition().y << " against " << shown->LocalPosition().y;
    EXPECT_EQ(deaths, 0);
}

TEST_F(DriftingLedges, OneWokenAfterAFarWaitMovesStepForStepAsOneThatWasAlwaysNear) {
    using enum CustomMoveBehaviour::Command;
    const List<Ptr<PlatformV2>> ledges = PlayANearAndAFarOne();
    ASSERT_EQ(ledges.size(), 2u);
    // Frames of two steps each, which leave nothing to smooth between steps, and moves whose lengths are no
    // whole number of steps.
    SetFrameRate(20);
    // A move has a distance and a speed, so the first one takes 1.5 / 2.3, about 0.65 seconds. The
    // whole list takes about 2.5 seconds, less than the three that are compared below.
    const List<CustomMoveBehaviour::Node> commands{
        {X_MOVE, 1.5f, 2.3f}, {WAIT, 0.31f}, {SET_POS, 0.25f, 0.5f}, {Y_MOVE, -0.8f, 1.7f}, {RESET},
        {Y_MOVE, 0.6f, 0.9f}, {WAIT, 0.2f},  {X_MOVE, -0.7f, 3.1f}};
    // Both get the same list at the same moment, before either has run on, so any difference later
    // comes from the waiting.
    for (const Ptr<PlatformV2>& ledge : ledges) ledge->GetMoveComponent()->SetCommands(commands);
    ledges[0]->GetMoveComponent()->HoldFarFromView(false);
    const Ref<SceneObject> shown = ledges[0]->GetContent(), far = ledges[1]->GetContent();
    Run(0.5);
    ASSERT_EQ(far->LocalPosition(), Vec3()) << "waits far";

    // From the frame in which it is woken (by the frame's own views, which its wake looked at), for three
    // seconds, in which it goes through the list more than once.
    RunTo(100);
    int frame = 0;
    // Only frames with the far ledge near a view are counted. At 20 frames a second, 60 of them
    // are the three seconds.
    while (frame < 60) {
        Frames();
        if (!engine::Camera::IsNearAView(far->Position())) continue;
        const Vec3 at = far->LocalPosition(), near = shown->LocalPosition();
        ASSERT_TRUE(engine::Approximately(at, near))
            << "in frame " << frame << " after the wake: " << at.x << ", " << at.y << " against " << near.x
            << ", " << near.y;
        ++frame;
    }
    EXPECT_EQ(deaths, 0);
}

/// Which of two far ledges is switched off while both wait.
class FarLedges : public DriftingLedges, public testing::WithParamInterface<int> {};

TEST_P(FarLedges, AreWokenMidMoveWhicheverOfThemIsSwitchedOff) {
    using enum CustomMoveBehaviour::Command;
    const List<Ptr<PlatformV2>> ledges = PlayANearAndAFarOne(2);
    ASSERT_EQ(ledges.size(), 3u);
    // One move that lasts the whole test.
    for (const Ptr<PlatformV2>& ledge : ledges) ledge->GetMoveComponent()->SetCommands({{Y_MOVE, 40, 0.5f}});
    ledges[0]->GetMoveComponent()->HoldFarFromView(false);
    Run(0.5);
    // Parameter 0 switches off ledge 1 and leaves ledge 2; parameter 1 does the reverse.
    const Ref<SceneObject> shown = ledges[0]->GetContent(), left = ledges[2 - GetParam()]->GetContent();
    ASSERT_EQ(left->LocalPosition(), Vec3()) << "waits far";
    // Switched off while both are waiting, so the one that is left has to be woken although the
    // other has dropped out.
    ledges[1 + GetParam()]->GetMoveComponent()->Owner()->SetActive(false);

    RunTo(140);
    Frames();
    ASSERT_TRUE(engine::Camera::IsNearAView(left->Position()));
    // Well into its move. Two ledges that both stood still would also agree with each other.
    EXPECT_GT(left->LocalPosition().y, 1);
    EXPECT_TRUE(engine::Approximately(left->LocalPosition(), shown->LocalPosition()))
        << left->LocalPosition().y << " against " << shown->LocalPosition().y;
    // Having caught up once is not enough: a few frames later the two must still be level.
    Frames(5);
    EXPECT_TRUE(engine::Approximately(left->LocalPosition(), shown->LocalPosition())) << "moves step by step";
}

// One run for each of the two far ledges.
INSTANTIATE_TEST_SUITE_P(EitherOne, FarLedges, testing::Values(0, 1));

TEST(Platforms, ALilyPadSinksUnderTheRunnerAndGrowsBack) {
    BuildingGame game(LevelMode::Free);
    const Ref<SceneObject> pad = game.Put(kLilyPad, {8, 6})->GetContent();
    game.StartTest();
    game.Runner().SetPosition(9, 8.2f);
    game.Run(2.5);
    // The pad has shrunk to almost nothing and the runner has dropped to the ground, which is at
    // 2.
    EXPECT_TRUE(pad->LocalScale().x < 0.1 && game.Feet().y < 2.1) << game.Feet().y;
    game.Run(3.5);
    // Compared exactly: the pad must be back at its full size and height, not just close to them.
    EXPECT_EQ(std::pair(pad->LocalScale().x, pad->LocalPosition().y), std::pair(1.0f, 0.0f));
}

TEST(Platforms, ADoorStopsOneDirectionOnly) {
    BuildingGame game(LevelMode::Free);
    // One door on top of the other, so that the way is closed in rows 2 and 3.
    for (const int row : {2, 3}) game.Put(kDoor, {9, row});
    game.StartTest();
    game.WalkTo(12);
    EXPECT_GT(game.Feet().x, 12);
    // WalkTo gives up after four seconds, so it also returns when the door has stopped the runner.
    // The place reached is what counts.
    game.WalkTo(7);
    EXPECT_NEAR(game.Feet().x, 10.5, 0.1);
}

TEST(Platforms, ARopeIsCaughtSlidAndJumpedFrom) {
    BuildingGame game;
    // The record is written here instead of being dragged, which gives a level rope that is 20
    // long straight away.
    const auto data = Make<RopeData>();
    data->SrcId = kRope;
    data->Position = {13.5f, 5.5f, 0};
    data->EndPoint = {20, 0};
    EditAction::UpdateLocation(ObjectManager::GetInstance()->CreateObject(kRope, engine::ToJsonText(data)));
    game.StartTest();
    game.WaitUntil("the runner is under the rope", [&] { return game.Feet().x > 12; });
    game.Press(engine::Key::Space);
    game.Run(1.0);
    const float hanging = game.Feet().y;
    game.Run(0.2);
    // The height does not change within a fifth of a second, so the runner is hanging on the rope
    // and not just passing it.
    EXPECT_TRUE(hanging > 2.5 && std::abs(game.Feet().y - hanging) < 0.01) << hanging;
    game.Press(engine::Key::Space);
    game.Run(0.15);
    // More than half a cell higher after 0.15 seconds: the jump starts from the rope, without the
    // runner reaching the ground first.
    EXPECT_GT(game.Feet().y, hanging + 0.5);
}

TEST(JumpPoints, AFootThatGrazesOneLeavesNoJumpForLater) {
    constexpr int kWisp = 235;
    BuildingGame game;
    const auto wisp = game.Put(kWisp, {10, 6});
    int uses = 0;
    // Counts the uses of the point itself, not the jumps of the runner.
    wisp->GetContainer()->GetComponentInChildren<PhysicsItemJumpPoint>()->onActivate += [&] { ++uses; };
    game.StartTest();
    // On its way out of the point the foot goes in first, and the runner is taken away before the rest of it.
    game.Runner().SetPosition(11.8f, 8.2f);
    game.Frames();
    game.Runner().SetPosition(30, 10);
    // Gives the physics time to notice that the runner has gone before the key is pressed.
    game.Frames(2);
    game.Press(engine::Key::Space);
    game.Frames(2);
    EXPECT_EQ(uses, 0);

    // The other half of the proof: with the runner inside, the same key press does use the point,
    // so the zero above does not come from a point that never works.
    game.Runner().SetPosition(10.5f, 7.5f);
    game.Frames(2);
    game.Press(engine::Key::Space);
    game.Frames(2);
    EXPECT_EQ(uses, 1);
}

TEST(JumpPoints, ADeathInsideOneLeavesNoJumpForAfterTheRevive) {
    constexpr int kWisp = 235;
    LevelDriver game;
    RequireModule<ReviveModule>().SetRevivePoint(1);
    // The runner dies at the spikes with its capsules inside the point, which they never leave.
    game.Play(HandMadeLevel()
                  .Place(LevelDriver::kCheckPoint, {10.5f, 3})
                  .Put(kWisp, 19, 2)
                  .Put(LevelDriver::kSpikes, 20, 2));
    int uses = 0;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == kWisp)
            object->GetContainer()->GetComponentInChildren<PhysicsItemJumpPoint>()->onActivate +=
                [&] { ++uses; };
    game.Await(game.Levels().LevelFailEvent);
    // A revive that restores only what was set off from the first step on leaves the point, never used,
    // alone.
    ASSERT_TRUE(game.Levels().ReviveLevel(1));
    game.WaitUntil("the runner runs again", [&] { return game.Runner().GetPosition().x > 11.5f; });
    // Still clear of the wisp in column 19, so a jump here that counted as a use would come from
    // before the death.
    ASSERT_LT(game.Runner().GetPosition().x, 14);
    game.Press(engine::Key::Space);
    game.Frames(2);
    EXPECT_EQ(uses, 0);
}

using JumpPointRuns = RunningGame;

TEST_F(JumpPointRuns, APointHearsTheJumpsOfTheRunnerInItAloneAndWorksAgainAfterAReviveAndAReplay) {
    // A wisp, and one that fades once used.
    for (const int wisp : {235, 236}) {
        SCOPED_TRACE(wisp);
        RequireModule<ReviveModule>().SetRevivePoint(1);
        HandMadeLevel level{.length = 200};
        level.Place(kCheckPoint, {10.5f, 3}).Put(wisp, 20, 2).Put(kSpikes, 40, 2);
        // A hundred more points far ahead. None of them may listen while the runner is elsewhere,
        // which the listener count below would show.
        for (int column = 80; column < 180; ++column) level.Put(wisp, column, 6);
        Play(level);
        deaths = 0;
        int uses = 0;
        // Kept under a name so that the same action can be taken off again at the end of the
        // round. It refers to a counter that lives only that long.
        const Action<> count = [&] { ++uses; };
        Controller().onJumpPointJump += count;
        const auto hearing = [] { return Controller().onProcessJump.Listeners().size(); };
        // The number of listeners with the runner in no point, which the later counts are compared
        // with.
        const std::size_t alone = hearing();

        // Presses the key three times: twice at the point, where only one press may count as a
        // use, and once far behind it, where the point must no longer hear it.
        const auto passThePoint = [&] {
            RunTo(20.4f);
            EXPECT_EQ(hearing(), alone + 1);
            Press(Key::Space);
            Frames(2);
            Press(Key::Space);
            Frames(2);
            Land();
            RunTo(30);
            EXPECT_EQ(hearing(), alone);
            Press(Key::Space);
            Frames(2);
        };
        passThePoint();
        EXPECT_EQ(uses, 1);

        Await(Levels().LevelFailEvent);
        ASSERT_TRUE(Levels().ReviveLevel(1));
        // The death at the spikes was intended, so the tally starts again before the next pass.
        deaths = 0;
        WaitUntil("the runner runs again", [] { return At().x > 11.5f; });
        // A point that went on listening through the death and the revive would show up here as
        // one listener too many.
        EXPECT_EQ(hearing(), alone);
        passThePoint();
        EXPECT_EQ(uses, 2);

        Await(Levels().LevelFailEvent);
        Replay();
        deaths = 0;
        passThePoint();
        EXPECT_EQ(uses, 3);
        Controller().onJumpPointJump -= count;
        Levels().QuitLevel();
    }
}

TEST_F(JumpPointRuns, AFadingWispFadesOnceUsedAndAReplayBringsItBackWhileTheFreshOnesKeepTheirSharedLook) {
    constexpr int kFadingWisp = 236;
    Play(
        HandMadeLevel{.length = 200}.Put(kFadingWisp, 20, 2).Put(kFadingWisp, 80, 6).Put(kFadingWisp, 81, 6));
    // Sorted by the x of each wisp, so index 0 is the one at the start and 1 and 2 are the pair
    // far ahead.
    std::map<float, Ref<SceneObject>> wisps;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == kFadingWisp) wisps[object->GetPosition().x] = object->GetContainer();
    ASSERT_EQ(wisps.size(), 3u);
    const auto body = [&](int index) {
        return std::next(wisps.begin(), index)->second->GetComponentInChildren<engine::SkinnedRenderer>();
    };
    // Compares the sprite that the body is drawn with to the sprite on the named child of the same
    // wisp.
    const auto looksOf = [&](int index, std::string_view look) {
        return body(index)->SharedMaterial()->sprite == std::next(wisps.begin(), index)
                                                            ->second->FindDeep(look)
                                                            ->GetComponent<engine::SpriteRenderer>()
                                                            ->GetSprite();
    };
    RunTo(20.4f);
    Press(Key::Space);
    Frames(2);
    // The look changes at once when the wisp is used; half a second later its body is no longer
    // drawn.
    EXPECT_TRUE(looksOf(0, "texture2"));
    Run(0.5);
    EXPECT_FALSE(body(0)->IsEnabled());

    Replay();
    EXPECT_TRUE(body(0)->IsEnabled());
    EXPECT_TRUE(looksOf(0, "texture1"));
    // Compares the materials themselves. The two wisps that were not used still share one, so the
    // change to the first has not given them copies of their own.
    EXPECT_EQ(body(1)->SharedMaterial(), body(2)->SharedMaterial());
}

TEST(TestRuns, ARunnerThatAWallHoldsIsShownTheWayBackAndTheWordsGoWithTheRun) {
    BuildingGame game;
    // Four blocks high, from the ground up, so that the runner cannot get past.
    for (int row = 2; row < 6; ++row) game.Put(game.kBlock, {12, row});
    game.StartTest();
    const std::string said = engine::Localization::Translate("editor_run_over");
    game.WaitUntil("the wall holds the runner", [&] { return game.ShowsText(said); }, 8);
    EXPECT_LT(game.Feet().x, 12);
    // The view waits on the held runner, as it does where the wall reaches above it.
    GameApplication::Current().AppCamera()->Stop();
    game.Run(6);
    EXPECT_TRUE(game.ShowsText(said)) << "for as long as the wall holds";
    // The button ends the run, and the message must go along with it.
    game.Click("EditorRunBtn");
    EXPECT_FALSE(game.ShowsText(said));
}

TEST(TestRuns, LeaveNoTrailBehindTheRunnerAndEndWhereTheBuilderWas) {
    BuildingGame game;
    GameCamera& camera = *GameApplication::Current().AppCamera();
    // Far from where the runner starts, so that a view left at the runner's place would be noticed
    // at the end.
    camera.MoveTo({40, 12});
    game.Frames();
    // Copied before the run, since the camera moves during it.
    const Vec2 building(camera.GetPosition());
    game.StartTest();
    game.Run(2);
    const auto path = engine::test::PicturePath("hollowmere_test_run.png");
    game.SavePng(path);
    const engine::Picture shot = engine::Picture::Decode(engine::Files::Read(path).value());
    // Strong green with hardly any red or blue counts as the trail's colour. A single such pixel
    // in the picture fails the test.
    const auto isTrail = [](engine::Rgba pixel) { return pixel.g > 200 && pixel.r < 60 && pixel.b < 60; };
    EXPECT_EQ(std::ranges::count_if(shot.Pixels(), isTrail), 0);

    game.StopTest();
    EXPECT_EQ(Vec2(camera.GetPosition()), building);
}

TEST(DamagedRecords, AreDroppedWithoutATrace) {
    BuildingGame game;
    // Each record has a valid source id and one field out of range. SideFlag, for example, has
    // four sides to mark, so 15 is its highest value and 16 is refused.
    const std::pair<int, const char*> records[] = {
        {kTurf, R"("SideFlag":16)"},    {kLift, R"("DirectionIndex":2)"},
        {kBoardwalk, R"("Length":-1)"}, {kTerrace, R"("Row":0)"},
        {kTerrace, R"("Row":100)"},     {kRope, R"("EndPoint":{"x":3500,"y":0})"},
        {30, R"("DirectionIndex":8)"}};
    for (const auto& [source, field] : records)
        EXPECT_FALSE(ObjectManager::GetInstance()->CreateObject(
            source, fmt::format(R"({{"SrcId":{},{}}})", source, field)))
            << field;
    EXPECT_EQ(ObjectManager::GetInstance()->GetEditObjectCount(), 0);
}

using MoveCommands = engine::test::EngineTest;

TEST_F(MoveCommands, LandExactlyAndALoopThatNeverWaitsStillYields) {
    // A move of 3 at a speed of 7 takes about 0.43 seconds, so it does not end on a round time and
    // must still land on -3 exactly. SET_POS then gives a y of 2 and leaves x where it is.
    const auto once = Spawn(R"({"components": {"CustomMoveBehaviour": {"commands": [
        {"command": "X_MOVE", "param1": -3, "param2": 7}, {"command": "SET_POS", "param2": 2}]}}})");
    // Starts by itself when it is created, and its one move has no distance, so a round takes no
    // time at all.
    const auto loop = Spawn(
        R"({"components": {"CustomMoveBehaviour": {"activeMode": "CREATE", "commands": [{"command": "Y_MOVE"}]}}})");
    int ends = 0, rounds = 0;
    once->GetComponent<CustomMoveBehaviour>()->EventEndExecute += [&] { ++ends; };
    loop->GetComponent<CustomMoveBehaviour>()->EventEndExecute += [&] { ++rounds; };
    Frames();
    once->GetComponent<CustomMoveBehaviour>()->BeginExecute();
    Run(1);
    EXPECT_TRUE(engine::Approximately(once->Position(), Vec3(-3, 2, 0)));
    EXPECT_EQ(ends, 1);
    // About 50 rounds in a second: the loop lets go after each round, where one that did not would
    // never let the frame end.
    EXPECT_NEAR(rounds, 50, 1);
}

} // namespace
} // namespace Script
