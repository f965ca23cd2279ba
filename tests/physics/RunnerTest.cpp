/*
 * Checks the mode in which the runner runs on without a key: jumps, springs, walls, foes, beats,
 * falling rocks, vents and gates. Tests wait for a place with RunTo, act there, and then measure
 * the path with Peak, with fixed-update listeners or by counting events. Many then replay the
 * level, since whatever the first run set off has to be undone. A standing runner's centre is at
 * 3, and the expected heights build on that.
 */
#include "audio/AudioProcessor.h"
#include "core/timers/Timer.h"
#include "engine/scene/Scene.h"
#include "levels/play/LevelTime.h"
#include "physics/PhysicsNames.h"
#include "physics/RunningGame.h"

namespace Script {
namespace {

using Parkour = RunningGame;

TEST_F(Parkour, AJumpRisesByTheJumpHeightAndOnlyFromTheGround) {
    Play({.length = 200});
    int jumps = 0;
    float takeOff = 0;
    Controller().onStartJumping += [&] {
        ++jumps;
        takeOff = Controller().Rigidbody().Velocity().y;
    };
    RunTo(5);
    Press(Key::Space);
    Run(0.1);
    // This press comes in mid-air and must not count as a jump.
    Press(Key::Space);
    EXPECT_NEAR(Peak(1), 5.5f, 0.2f);
    // A rise of 2.5 takes the centre from 3 to 5.5. Under a gravity of 70 it needs a take-off
    // speed of the root of 2 * 70 * 2.5, which is 18.71.
    EXPECT_NEAR(takeOff, 18.71f, 0.01f);
    EXPECT_EQ(jumps, 1);

    Hold(Key::Space);
    Run(1.3);
    // At that speed and gravity a jump lasts about 0.53 seconds, so the held key jumps at about 0,
    // 0.53 and 1.07 seconds. With the first jump that makes four.
    EXPECT_EQ(jumps, 4);
}

TEST_F(Parkour, ThePathIsTheSameAtEveryFrameRate) {
    const auto pathAt = [this](int frameRate) {
        SetFrameRate(frameRate);
        Play(HandMadeLevel().Put(kSpring, 8, 2).Put(kStone, 15, 2).Put(kStone, 16, 2));
        std::map<int, float> heights;
        // Heights are kept by the number of the fixed step, not by time, so that runs with
        // different frames can be compared step for step.
        const Action<float> note = [&] { heights[LevelTime::GetFixedCountSinceStart()] = At().y; };
        Timer::AddFixedUpdateEvent(note);
        RunTo(30);
        // The listener writes into a local map, so it has to go before the map does.
        Timer::RemoveFixedUpdateEvent(note);
        Levels().QuitLevel();
        return heights;
    };
    const auto slow = pathAt(30), fast = pathAt(60);
    // A step missing from either run makes at() throw, so both runs must have reached step 129.
    for (int step = 10; step < 130; ++step) ASSERT_NEAR(slow.at(step), fast.at(step), 0.001f) << step;
}

TEST_F(Parkour, AWallHoldsTheRunnerUntilTheViewLeavesItBehind) {
    Play(HandMadeLevel().Put(kStone, 20, 2).Put(kStone, 20, 3));
    RunTo(19);
    Run(0.3);
    EXPECT_NEAR(At().x, 19.1f, 0.1f);
    // Touching the wall does not kill; the fail comes later, when the view has moved on.
    EXPECT_EQ(deaths, 0);
    Await(Levels().LevelFailEvent, 2);
}

TEST_F(Parkour, AFoeDiesFromAboveAndKillsFromTheSide) {
    Play(HandMadeLevel().Put(kBogling, 15, 2));
    RunTo(10.6f);
    Press(Key::Space);
    RunTo(15.6f);
    // A plain jump tops out at 5.5, so anything higher shows that the runner bounced off the foe.
    EXPECT_GT(Peak(0.4), 5.5f);
    RunTo(25);
    ASSERT_EQ(deaths, 0);

    Replay();
    Await(Levels().LevelFailEvent, 2);
    EXPECT_NEAR(At().x, 14.7f, 0.4f);
}

TEST_F(Parkour, ASpringThrowsTheRunnerByItsDistance) {
    Play(HandMadeLevel().Put(kSpring, 10, 2));
    Runner().SetGravity(-50);
    float takeOff = 0;
    const Action<float> note = [&] { takeOff = std::max(takeOff, Controller().Rigidbody().Velocity().y); };
    Timer::AddFixedUpdateEvent(note);
    RunTo(9);
    // The throw is 5 high, from 3 to 8. With a gravity of 50 that takes a speed of the root of 2 *
    // 50 * 5, which is 22.36.
    EXPECT_NEAR(Peak(1), 8, 0.4f);
    Timer::RemoveFixedUpdateEvent(note);
    // It is first seen after a step of gravity.
    EXPECT_NEAR(takeOff + 50 * engine::Time::FixedDelta(), 22.36f, 0.01f);
}

TEST_F(Parkour, ABeatGradesOnlyTheFirstJumpOfARun) {
    constexpr int kBeat = 260;
    Play(HandMadeLevel().Put(kBeat, 20, 2));
    const auto grades = [this] {
        return IsShown("perfect_trigger") + IsShown("good_trigger") + IsShown("notbad_trigger");
    };
    RunTo(18.8f);
    EXPECT_TRUE(IsShown("effect_trigger"));
    // Raising the event by hand counts as a jump for the beat but leaves the runner on the ground,
    // ready for the real press at 20.4. That press is better timed, yet the first grade must stand
    // alone.
    Controller().onJump();
    EXPECT_TRUE(IsShown("notbad_trigger"));
    RunTo(20.4f);
    Press(Key::Space);
    EXPECT_EQ(grades(), 1);

    Replay();
    EXPECT_EQ(grades(), 0);
    RunTo(20.3f);
    Press(Key::Space);
    EXPECT_TRUE(IsShown("perfect_trigger"));
}

TEST_F(Parkour, ABeatHearsTheJumpsOfTheRunnerInItAlone) {
    constexpr int kBeat = 260;
    HandMadeLevel level{.length = 200};
    level.Put(kBeat, 20, 2);
    // A hundred more beats lie ahead. If beats out of reach listened too, the count would differ
    // from the baseline by far more than one.
    for (int column = 80; column < 180; ++column) level.Put(kBeat, column, 8);
    Play(level);
    const auto hearing = [] { return Controller().onJump.Listeners().size(); };
    const std::size_t alone = hearing();
    RunTo(18.8f);
    EXPECT_EQ(hearing(), alone + 1);
    RunTo(24);
    EXPECT_EQ(hearing(), alone);

    Replay();
    EXPECT_EQ(hearing(), alone);
    RunTo(20.3f);
    Press(Key::Space);
    EXPECT_TRUE(IsShown("perfect_trigger"));
}

TEST_F(Parkour, ABeatPulsesTheWispsInViewAlone) {
    constexpr int kWisp = 235;
    Play(HandMadeLevel{.length = 200}.Put(kWisp, 12, 6).Put(kWisp, 150, 6));
    RunTo(5);
    AudioProcessor::Instance().onTapBeats();
    // Long enough for the pulse to show, short enough that it has not died away.
    Run(0.05);
    std::map<float, float> scales;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == kWisp)
            scales[object->GetPosition().x] = object->GetContainer()->LocalScale().x;
    ASSERT_EQ(scales.size(), 2u);
    // The map is sorted by x, so its first entry is the wisp at 12 and its last the one at 150.
    EXPECT_GT(scales.begin()->second, 1.05f);
    EXPECT_EQ(scales.rbegin()->second, 1);
}

TEST_F(Parkour, ARockFallsOntoWhatIsSolidAndAReplayPutsItBack) {
    Play(HandMadeLevel().Place(kRock, {30, 11}).Put(kCoin, 30, 8).Put(kStone, 30, 5));
    const Ptr<EditObject> rock = Thing(kRock);
    RunTo(35);
    // The rock falls past the coin and rests on the stone, whose top is at 6. Its centre is one
    // above its underside, which leaves a gap of 0.05.
    EXPECT_NEAR(rock->GetPosition().y, 7.05f, 0.01f);
    Replay();
    EXPECT_EQ(rock->GetPosition().y, 11);

    // Between being set off and starting to fall.
    RunTo(20.9f);
    Replay();
    // Gives a fall still pending from before the replay time to show itself.
    Run(1);
    EXPECT_EQ(rock->GetPosition().y, 11);
}

/// What the volumes of the items that wait for the runner are told of, by whether it is the runner.
struct ToldOf {
    int runner = 0, others = 0;

    // Listens to the volumes that exist at this moment, so build it after Play. The listeners hold
    // its address, so it must stay in place for as long as volumes report.
    ToldOf() {
        for (const Ref<SceneObject>& root : engine::Scene::Roots())
            for (const Ref<PhysicsTriggerHandler>& volume :
                 root->GetComponentsInChildren<PhysicsTriggerHandler>(engine::Among::All))
                volume->onTriggerEnter +=
                    [this](engine::Collider& other) { ++(IsPlayer(other) ? runner : others); };
    }
};

TEST_F(Parkour, RocksInOnePatchAreToldOfTheRunnerAloneAndStillFallForIt) {
    HandMadeLevel level{.length = 200};
    // Each on cells of its own, as the editor places them.
    for (int column = 40; column < 60; column += 2)
        for (const int row : {12, 14, 16, 30}) level.Put(kRock, column, row);
    Play(level);
    const ToldOf told;
    // A replay sets every volume up again among the rocks that stand in it, and the highest rocks fall
    // through the volumes of those below.
    Replay();
    Run(0.5);
    EXPECT_EQ(told.others, 0);
    // The rocks begin at column 40, so from here they are set off while the runner is still short
    // of them.
    RunTo(32);
    Run(1.5);
    EXPECT_EQ(told.others, 0);
    EXPECT_GT(told.runner, 0);
    int fallen = 0;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        fallen += object->GetSrcId() == kRock && object->GetPosition().y < 12;
    // The lowest rocks start in row 12, so a centre below 12 means that the rock has fallen.
    EXPECT_GT(fallen, 5);
}

TEST_F(Parkour, AVentStartsForTheRunnerAloneAndAReplayStopsIt) {
    constexpr int kVent = 225;
    HandMadeLevel level{.length = 200};
    level.Put(kVent, 60, 2);
    for (int column = 50; column < 70; column += 2) level.Put(kRock, column, 12);
    Play(level);
    const ToldOf told;
    Replay();
    const auto burns = [] {
        const Ref<SceneObject> flame = engine::Scene::Find("FlameCollider");
        return flame && flame->GetComponent<engine::BoxCollider>()->IsEnabled();
    };
    // Looks at every frame of the span, because a flame that burns for just part of it could be
    // missed by a single look.
    const auto burnsWithin = [&](double seconds) {
        bool burnt = false;
        for (const double end = engine::Time::Precise() + seconds; engine::Time::Precise() < end; Frames())
            burnt |= burns();
        return burnt;
    };
    // Its approach box reaches 15 either side, over the rocks, which are not the runner.
    EXPECT_FALSE(burnsWithin(0.8));
    // The vent is at column 60, so 47 is well inside its reach of 15.
    RunTo(47);
    EXPECT_TRUE(burnsWithin(2.5));
    EXPECT_EQ(told.others, 0);
    EXPECT_GT(told.runner, 0);
    Replay();
    EXPECT_FALSE(burnsWithin(0.8));
}

TEST_F(Parkour, AChangedJumpHeightLastsForOneLevel) {
    for (const float height : {4.0f, 2.5f}) {
        Play({});
        // The second level leaves the height alone and must jump to 5.5 again, not to the 7 of the
        // first.
        if (height == 4) Runner().SetJumpHeight(height);
        RunTo(5);
        Press(Key::Space);
        EXPECT_NEAR(Peak(1), 3 + height, 0.25f);
        Levels().QuitLevel();
    }
}

TEST_F(Parkour, GatesGiveWingsAndTakeThemBack) {
    constexpr int kFlightGate = 600, kWalkingGate = 601;
    Play(HandMadeLevel{.length = 90}.Place(kFlightGate, {10, 3.5f}).Place(kWalkingGate, {50, 3.5f}));
    RunTo(12);
    EXPECT_FALSE(Controller().IsHuman());
    Hold(Key::Space);
    // Higher than the 5.5 of a jump on foot, so it takes wings to get there.
    EXPECT_GT(Peak(0.8), 7);
    Release(Key::Space);
    RunTo(55);
    EXPECT_TRUE(Controller().IsHuman());
    EXPECT_NEAR(At().y, 3, 0.1f);
    EXPECT_EQ(deaths, 0);
}

TEST_F(Parkour, AStepOfARunAllocatesNothing) {
    Play({.length = 200});
    Run(3);
    // The first three seconds let one-time allocations pass. The count is then taken at 15 frames
    // a second, where more than one step can fall within a frame.
    EXPECT_EQ(AllocationsInSteps(2), 0u);
}

} // namespace
} // namespace Script
