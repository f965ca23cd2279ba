/*
 * Plays short hand-made levels to check the sword, sparks, turrets, bosses and foes that wait far
 * ahead. A test lays out its items, calls Play, then steers with posted keys while RunTo and
 * WaitUntil let time pass. RunTo also returns once a death is counted, so the checks on deaths
 * tell a finished run from one cut short. Nothing that a run launched or woke may outlast a replay
 * or a quit.
 */
#include "engine/anim/Animator.h"
#include "physics/RunningGame.h"
#include "physics/bullets/BulletComponent.h"
#include "physics/items/PhysicsItemAnimatorNPC.h"

namespace Script {
namespace {

using Combat = RunningGame;
constexpr int kSwordGate = 602, kTruceGate = 603, kSparkGate = 604, kTurret = 620, kMoth = 640, kKing = 641,
              kOwnBoss = 642;

int BulletsInFlight() {
    return BulletComponent::BulletContainer()->GetComponentsInChildren<BulletComponent>().Count();
}

TEST_F(Combat, ASwordCutsDownAFoeCountsItsComboAndIsLostAtTheTruceGate) {
    Play(HandMadeLevel{.length = 90}
             .Place(kSwordGate, {6, 3.5f})
             .Put(kBogling, 15, 2)
             .Place(kTruceGate, {45, 3.5f}));
    std::vector<int> phases;
    Controller().onAttackGround += [&](int phase) { phases.push_back(phase); };
    RunTo(12.6f);
    // The presses fall at 0, 0.45, 1.95 and 3.75 seconds. The second is soon enough to carry the
    // combo on, the third is too late and begins it again, and the fourth adds no phase because
    // the sword is gone after the truce gate.
    for (const double pause : {0.45, 1.5, 1.8, 0.1}) {
        Press(Key::J);
        Run(pause);
    }
    EXPECT_EQ(deaths, 0);
    ASSERT_EQ(phases.size(), 3u);
    EXPECT_EQ(phases[1], phases[0] + 1);
    EXPECT_EQ(phases[2], phases[0]);
}

TEST_F(Combat, SparksKillFoesAndComeFromAPool) {
    Play(HandMadeLevel{.length = 200}.Place(kSparkGate, {6, 3.5f}).Put(kBogling, 25, 2).Put(kBogling, 25, 3));
    RunTo(8);
    Hold(Key::J);
    RunTo(40);
    ASSERT_EQ(deaths, 0);
    // The key is still held, so sparks are being fired while this counts, and zero means that they
    // are reused.
    EXPECT_EQ(AllocationsInSteps(2), 0u);
    EXPECT_GT(BulletsInFlight(), 0);
    Release(Key::J);
    Run(2);
    EXPECT_EQ(BulletsInFlight(), 0);
}

TEST_F(Combat, ATurretFiresOnlyAtANearRunnerAndSparesItsOwnSide) {
    Play(HandMadeLevel{.mode = kFree, .start = {5, 2}}
             .Place(kTurret, {26, 3})
             .Put(kBogling, 22, 2)
             .Put(kBogling, 22, 3));
    Run(3);
    EXPECT_EQ(BulletsInFlight(), 0);
    Hold(Key::D);
    RunTo(17);
    Release(Key::D);
    Await(Levels().LevelFailEvent, 5);
    // The foes stand in between at 22, so a fail short of 20 comes from a shot that passed them,
    // not from touching them.
    EXPECT_LT(At().x, 20);
}

TEST_F(Combat, WhatATurretLaunchesGoesWithTheRun) {
    Play(HandMadeLevel().Place(kTurret, {24, 8}, R"({"cannonballId": 202})"));
    WaitUntil("a burr is launched", [] { return Thing(202) != nullptr; });
    Run(0.3);
    EXPECT_LT(Thing(202)->GetPosition().x, 22.5f);
    Replay();
    EXPECT_FALSE(Thing(202));
}

TEST_F(Combat, ABossWakesFiresDiesAndIsWholeAfterAReplay) {
    Play(HandMadeLevel{.length = 300}.Place(kSparkGate, {6, 3.5f}).Place(kKing, {20.5f, 9.5f}));
    const Ref<SceneObject> body = Thing(kKing)->GetContent();
    const auto boss = body->GetComponent<PhysicsItemAnimatorNPC>();
    RunTo(20);
    EXPECT_FALSE(body->IsActiveInHierarchy());
    RunTo(22);
    EXPECT_TRUE(body->IsActiveInHierarchy());
    EXPECT_GT(body->Position().x, At().x + 5);
    WaitUntil("it fires", [] { return BulletsInFlight() > 0; }, 2);
    while (boss->Hp() > 1) boss->TakeDamage(1);
    // With one hit point left, the next spark that hits has to bring the death about.
    Hold(Key::J);
    Await(boss->onDeath, 2);
    Release(Key::J);

    Replay();
    EXPECT_FALSE(body->IsActiveInHierarchy());
    RunTo(22);
    EXPECT_EQ(boss->Hp(), 12);
    EXPECT_GT(body->Find("Art")->LocalScale().x, 0.8f);
}

TEST_F(Combat, ABossWithADamagedScriptStillAppearsAndNoneWakesAfterTheLevel) {
    Play(HandMadeLevel().Place(kOwnBoss, {20.5f, 9.5f}, R"({"json": "{\"hp\": ["})"));
    RunTo(32);
    // The script's JSON breaks off inside an array, so no hit points can be read from it and the
    // boss appears with 1.
    EXPECT_EQ(Thing(kOwnBoss)->GetContent()->GetComponent<PhysicsItemAnimatorNPC>()->Hp(), 1);
    Levels().QuitLevel();

    Play(HandMadeLevel().Place(kMoth, {1.5f, 9.5f}));
    // Quitting right after the start leaves a wake-up no level to belong to; three seconds give a
    // stray one time to fire.
    Levels().QuitLevel();
    Run(3);
    EXPECT_EQ(BulletsInFlight(), 0);
}

TEST_F(Combat, AFoeFarAheadHoldsStillUntilTheRunNearsAndThenStandsWhereItsRoundHasTakenIt) {
    constexpr int kGnat = 241;
    Play(HandMadeLevel{.length = 120}.Put(kGnat, 100, 12));
    const Ref<SceneObject> gnat = Thing(kGnat)->GetContainer();
    const Ref<SceneObject> art = Thing(kGnat)->GetContent()->FindDeep("Art");
    const Ref<engine::Animator> round = gnat->GetComponent<engine::Animator>();
    ASSERT_TRUE(round);
    const Vec3 origin = gnat->LocalPosition(), rest = art->LocalScale();
    Run(0.7);
    EXPECT_EQ(gnat->LocalPosition(), origin);
    EXPECT_EQ(art->LocalScale(), rest);
    ASSERT_GT(round->Progress(), 0.2f);
    // Its round and its wings wait out of the frame.
    EXPECT_EQ(engine::Animator::WaitingFar(), 2);

    RunTo(92);
    Frames();
    const float length = round->StateLength();
    // Progress counts whole rounds too: at 2.25 with a length of 4 seconds, 9 seconds have passed
    // and the round stands at 1.
    const float time = std::fmod(round->Progress() * length, length);
    const Vec3 expected =
        origin + round->animations->states.begin()->second.tracks[0].position.Evaluate(time);
    EXPECT_NEAR(gnat->LocalPosition().x, expected.x, 1e-3f);
    EXPECT_NE(art->LocalScale(), rest);
    EXPECT_EQ(engine::Animator::WaitingFar(), 0);
    EXPECT_EQ(deaths, 0);
}

} // namespace
} // namespace Script
