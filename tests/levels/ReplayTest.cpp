/*
 * Plays hand-made levels and checks what a replay and a revive restore. Each table entry changes
 * one object through a run, while a twin far off stays unmet. After the replay the first must
 * stand as at the start, and the twin must still carry the marks set on it by hand. A last test
 * separates a revive, which puts back the fallen rock but not the coin, from the replay that
 * follows it.
 */
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "physics/RunningGame.h"
#include "screens/revive/ReviveModule.h"

#include <gtest/gtest.h>

namespace Script {
namespace {

using engine::Key;

/// A way in which a run changes a kind, the run that does it near the start, and what shows that the kind
/// stands as play begins.
struct Change {
    // Ends the test's name and appears in its failures, so it must be unique and hold only
    // letters, digits or underscores.
    const char* way;
    int srcId;
    // Needs an x below 50: the twin stands 150 further on, in a level 200 long.
    engine::Vec2 near;
    std::function<void(RunningGame&, EditObject&)> run;
    std::function<bool(EditObject&)> asPlayBegins;
    /// Where a stone stands below it, for one that falls.
    std::optional<engine::Vec2> stoneBelow{};
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.way; }

std::vector<Ref<engine::Collider>> CollidersOf(EditObject& object) {
    std::vector<Ref<engine::Collider>> found;
    for (const auto& collider :
         object.GetContainer()->GetComponentsInChildren<engine::Collider>(engine::Among::All))
        found.push_back(collider);
    return found;
}

bool AnyOn(EditObject& object) {
    return std::ranges::any_of(CollidersOf(object),
                               [](const auto& collider) { return collider->IsEnabled(); });
}

/// Its renderers but the particles, which show only for a while.
std::vector<Ref<engine::Renderer>> LooksOf(EditObject& object) {
    std::vector<Ref<engine::Renderer>> found;
    for (const auto& renderer :
         object.GetContainer()->GetComponentsInChildren<engine::Renderer>(engine::Among::All))
        if (!renderer.As<engine::ParticleSystem>()) found.push_back(renderer);
    return found;
}

bool Shown(EditObject& object) {
    return std::ranges::any_of(LooksOf(object), [](const auto& look) { return look->IsEnabled(); });
}

// Heights are compared exactly, so a put-back must restore the very value: 11 or 5.5, both exact
// in a float.
const Change kChanges[] = {
    {"SetOff",
     RunningGame::kRock,
     {30.5f, 11},
     [](RunningGame& game, EditObject&) { game.RunTo(36); },
     [](EditObject& rock) { return rock.GetPosition().y == 11; },
     engine::Vec2(0, -6)},
    {"Moved",
     41,
     {20.5f, 5.5f},
     [](RunningGame& game, EditObject& ledge) {
         // Puts the runner 2 units above the ledge's 5.5, then waits until the ledge has sunk by
         // more than half a unit.
         game.Runner().SetPosition(ledge.GetPosition().x - 1, 7.5f);
         game.WaitUntil("the ledge sinks", [&] { return ledge.GetContainer()->Position().y < 5; }, 3);
     },
     [](EditObject& ledge) { return ledge.GetContainer()->Position().y == 5.5f; }},
    {"Taken",
     LevelDriver::kCoin,
     {12.5f, 2.5f},
     [](RunningGame& game, EditObject& coin) {
         game.RunTo(14);
         EXPECT_FALSE(Shown(coin));
     },
     [](EditObject& coin) { return Shown(coin) && AnyOn(coin); }},
    {"Broken",
     211,
     {15.5f, 2.5f},
     [](RunningGame& game, EditObject& stone) {
         game.RunTo(18);
         EXPECT_FALSE(AnyOn(stone));
     },
     [](EditObject& stone) { return Shown(stone) && AnyOn(stone); }},
    {"Hurt",
     RunningGame::kBogling,
     {15.5f, 2.5f},
     [](RunningGame& game, EditObject& foe) {
         // The key is pressed 4.9 units before the foe at 15.5. The shared test also demands that
         // this run ends without a death.
         game.RunTo(10.6f);
         game.Press(Key::Space);
         game.RunTo(18);
         EXPECT_FALSE(AnyOn(foe));
     },
     [](EditObject& foe) { return AnyOn(foe); }},
};

class Replays : public RunningGame, public testing::WithParamInterface<Change> {};

TEST_P(Replays, PutBackWhatTheRunChangedAndLeaveAloneWhatNothingMet) {
    const Change& change = GetParam();
    constexpr float kFar = 150;
    HandMadeLevel level{.length = 200};
    for (const engine::Vec2& at : {change.near, change.near + engine::Vec2(kFar, 0)}) {
        level.Place(change.srcId, at);
        // For the rock at (30.5, 11) the offset puts the stones at (30.5, 5) and (180.5, 5).
        if (change.stoneBelow) level.Place(kStone, at + *change.stoneBelow);
    }
    Play(level);
    Ptr<EditObject> near, far;
    // Tells the twins apart by x: 30.5 is the near one, 180.5 the far one.
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == change.srcId) (object->GetPosition().x < kFar ? near : far) = object;
    ASSERT_TRUE(near && far);

    change.run(*this, *near);
    ASSERT_EQ(deaths, 0);
    // Proves that the run did change the object; otherwise the same check after the replay would
    // pass with nothing put back.
    ASSERT_FALSE(change.asPlayBegins(*near)) << change.way;
    // A mark that a put-back would wipe: it switches colliders or looks on again.
    for (const auto& collider : CollidersOf(*far)) collider->SetEnabled(false);
    for (const auto& look : LooksOf(*far)) look->SetEnabled(false);
    Replay();
    Run(0.2);

    EXPECT_TRUE(change.asPlayBegins(*near)) << change.way;
    EXPECT_FALSE(AnyOn(*far) || Shown(*far))
        << change.way << ": the far one was put back though nothing met it";
}

INSTANTIATE_TEST_SUITE_P(EachWay, Replays, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.way); });

using Revives = RunningGame;

TEST_F(Revives, PutBackWhatTheyReviveAndLeaveTheRestToTheNextReplay) {
    ReviveModule& revives = RequireModule<ReviveModule>();
    revives.SetRevivePoint(1);
    HandMadeLevel level{.length = 80};
    level.Put(kCoin, 12, 2)
        .Place(kCheckPoint, {22.5f, 3})
        .Place(kRock, {32.5f, 11})
        .Place(kStone, {32.5f, 5});
    Play(level.Put(kSpikes, 45, 2));
    const Ptr<EditObject> coin = Thing(kCoin), rock = Thing(kRock);
    Await(Levels().LevelFailEvent);
    // Both must have changed before the revive, or the comparison below would prove nothing.
    ASSERT_TRUE(!Shown(*coin) && rock->GetPosition().y < 11);

    // A coin comes back with a replay alone.
    revives.Revive();
    EXPECT_EQ(std::pair(Shown(*coin), rock->GetPosition().y), std::pair(false, 11.0f));
    Replay();
    EXPECT_TRUE(Shown(*coin));
}

} // namespace
} // namespace Script
