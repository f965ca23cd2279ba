/*
 * Checks the modes in which the player steers: walking, jumping, digging and placing in free mode,
 * and following the pointer in shooter mode. Both fixture names stand for the same class, so it is
 * the mode in the level passed to Play that decides how the runner moves. Key counts and launched
 * objects over repeated editor test runs are checked through BuildingGame instead, which starts
 * and stops the test itself.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/items/GameItemDigBlock.h"
#include "levels/items/GameItemModule.h"
#include "objects/BuildingGame.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/RoleRecords.h"
#include "physics/RunningGame.h"
#include "physics/items/PhysicsItemVoice.h"

namespace Script {
namespace {

using FreeMode = RunningGame;
using ShooterMode = RunningGame;

// The answer holds for the camera as it stands now, so work it out right before the click or drag
// that uses it.
Vec2 OnScreen(Vec2 place) { return engine::Camera::Main()->WorldToScreen({place, 0}); }

TEST_F(FreeMode, TheRunnerWalksBothWaysJumpsAsLongAsTheKeyIsHeldAndReachesTheEnd) {
    constexpr int kEnd = 66;
    Play(HandMadeLevel{.mode = kFree, .start = {10, 2}}.Place(kEnd, {20.5f, 3}));
    Run(0.5);
    const float start = At().x;
    Hold(Key::A);
    Run(0.5);
    Release(Key::A);
    Run(0.5);
    const float stop = At().x;
    EXPECT_LT(stop, start - 1.5f);
    EXPECT_LT(Runner().GetFaceDirection(), 0);

    Press(Key::Space);
    // Peak lets its whole time pass, so the short hop is over before the key is held for the long
    // one.
    const float hop = Peak(1.2);
    Hold(Key::Space);
    EXPECT_GT(Peak(0.6), hop + 1);
    Release(Key::Space);
    // No walking key was down during the jumps, so neither may have moved the runner sideways.
    EXPECT_NEAR(At().x, stop, 0.01f);
    Land();

    Hold(Key::D);
    Await(Levels().LevelPassEvent, 8);
}

TEST_F(FreeMode, SaysWhichKeysWalkAsTheRunBegins) {
    Play(HandMadeLevel{.mode = kFree, .start = {10, 2}});
    EXPECT_TRUE(ShowsText("Press A and D to walk"));
}

TEST_F(FreeMode, PeatIsDugCountedOnceAndSetDownAgain) {
    constexpr int kPickaxe = 605, kPeat = 7000;
    const auto lumps = [] { return RequireModule<GameItemModule>().GetItemCount(GameItemDigBlock::kItemId); };
    const auto blocks = [] { return ObjectManager::GetInstance()->GetCurrentObjectCountById(kPeat); };
    Play(HandMadeLevel{.mode = kFree, .start = {5, 2}}.Put(kPickaxe, 8, 2).Place(kPeat, {12, 3}));
    Hold(Key::D);
    Run(2);
    // The peat is two cells wide around 12, so its near side is at 11 and stops the runner's
    // centre half a cell before it.
    EXPECT_NEAR(At().x, 10.5f, 0.1f);
    // The walking key stays down through the strokes, so the runner moves on as soon as the peat
    // gives way. The pause stands in the loop's step and so follows each press.
    for (int swing = 0; swing < 3; ++swing, Run(0.4)) Press(Key::J);
    Release(Key::D);
    Run(1);
    EXPECT_GT(At().x, 11);
    ASSERT_EQ(lumps(), 1);

    // A press anywhere in a cell of the lowest row that can be placed on sets the lump down from that cell.
    ClickAt(OnScreen({6.2f, 2.2f}));
    // The block that was dug still counts as an object beside the one just set down. A replay
    // takes the placed one away again, which leaves one.
    EXPECT_EQ(blocks(), 2);
    EXPECT_EQ(lumps(), 0);
    std::vector<Vec2> centres;
    for (const auto& block :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::CollectableBlock).Values())
        centres.emplace_back(block->GetCenterPoint());
    // The click fell in the cell whose corner is (6, 2); a block of two by two cells from that
    // corner has its centre at (7, 3).
    EXPECT_THAT(centres, testing::Contains(Vec2(7, 3)));
    Replay();
    EXPECT_EQ(blocks(), 1);
}

TEST_F(FreeMode, PeatInAGroupIsDugWhereItStandsInTheLevel) {
    constexpr int kPickaxe = 605, kPeat = 7000;
    // The group stands at the middle of its members, three cells right of the peat.
    const engine::Json members = engine::Json::Array{
        engine::Json::Members{{"Item1", kPeat}, {"Item2", R"({"SrcId":7000,"Position":{"x":12,"y":3}})"}},
        engine::Json::Members{{"Item1", 1}, {"Item2", R"({"SrcId":1,"Position":{"x":18.5,"y":2.5}})"}}};
    // The peat covers 11 to 13 and the other block 18 to 19, so the group covers 11 to 19 and its
    // middle is 15. The members are JSON text inside JSON text: the dumped array becomes a string
    // value, and so is each Item2 within it.
    Play(HandMadeLevel{.mode = kFree, .start = {5, 2}}
             .Put(kPickaxe, 8, 2)
             .Place(GroupBlockData::kSrcId, {15, 3},
                    engine::Json(engine::Json::Members{{"BlockGroupData", members.Dump()}}).Dump()));
    // Where the dust of a stroke rises.
    const auto& peat = ObjectManager::GetInstance()->GetObjectListByType(ObjectType::CollectableBlock);
    ASSERT_EQ(peat.Count(), 1);
    EXPECT_EQ(Vec2(peat.Values().front().Cast<IAttackable>()->GetHitBounds().center), Vec2(12, 3));
    Hold(Key::D);
    Run(2);
    for (int swing = 0; swing < 3; ++swing, Run(0.4)) Press(Key::J);
    Release(Key::D);
    EXPECT_EQ(RequireModule<GameItemModule>().GetItemCount(GameItemDigBlock::kItemId), 1);
}

TEST(TestRuns, CountAKeyOnceAndLeaveNothingThatATurretLaunched) {
    constexpr int kKey = 75, kTurret = 620, kBurr = 202;
    BuildingGame game(LevelMode::Free);
    game.Put(kKey, {6, 2});
    game.Put(kTurret, {14, 9})->Record<TurretData>().cannonballId = kBurr;
    const auto burrs = [] { return ObjectManager::GetInstance()->GetCurrentObjectCountById(kBurr); };
    for (int run = 0; run < 3; ++run) {
        game.StartTest();
        game.WalkTo(8);
        // A key kept from the run before would make this 2 in the second run.
        EXPECT_EQ(RequireModule<GameItemModule>().GetItemCount(GameItemType::Key), 1);
        EXPECT_GT(burrs(), 0);
        game.StopTest();
        EXPECT_EQ(burrs(), 0);
    }
}

TEST_F(FreeMode, AVoiceBlockPlaysOnlyAPlainFileOfItsLevel) {
    Play({.mode = kFree});
    const std::string file = LevelSourceHandler().SaveAudio(std::vector<float>(100, 0.5f));
    for (int source = 9001; const std::string& name : {file, "../audio/" + file}) {
        const auto table = Make<LevelCustomBlock>();
        table->VoiceBlock.Set(source, {source, name});
        // The table has to be saved before Init, which is handed nothing but the id to find its
        // sound by. Each name gets an id of its own, 9001 and then 9002.
        ASSERT_TRUE(Local().SaveCustomBlockData(table));
        const Ref<SceneObject> block = SceneObject::Create("Voice");
        block->AddComponent<PhysicsItemVoice>()->Init(source++);
        EXPECT_EQ(static_cast<bool>(block->GetComponent<engine::AudioSource>()), name == file);
    }
}

TEST_F(ShooterMode, TheRunnerFollowsThePointerAndStopsAtWalls) {
    HandMadeLevel level{.mode = kShooter, .start = {0, 4}};
    for (int column = 0; column < 40; ++column) level.Put(kStone, column, 8);
    Play(level);
    Run(0.5);
    const float start = At().y;
    Drag(OnScreen(At()), OnScreen(At() + Vec2(0, 1.5f)));
    Run(0.5);
    EXPECT_NEAR(At().y, start + 1.5f, 0.3f);
    // This asks for more height than is left under the row of stones at 8, so the runner ends
    // about 0.6 below them and still moves forward.
    Drag(OnScreen(At()), OnScreen(At() + Vec2(0, 4)));
    Run(0.5);
    EXPECT_NEAR(At().y, 7.4f, 0.2f);
    EXPECT_GT(At().x, 8);
    EXPECT_EQ(deaths, 0);
}

} // namespace
} // namespace Script
