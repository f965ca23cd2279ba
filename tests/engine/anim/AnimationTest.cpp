/*
 * Advances the engine's time in measured runs and checks where tweens and animators have put their
 * objects by then. The rigs are written as JSON and spawned, and most are judged by the position
 * of their child "Arm". A component named in such JSON has to be registered before the spawn. The
 * tests of far rigs compare them with a twin that is left out of culling and so shows what the
 * pose and progress should be.
 */
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Animation = test::EngineTest;

TEST(Eases, AreContinuousFromZeroToOne) {
    // Ends before Ease::Step, so the order of the enum matters: an ease declared after it would go
    // unchecked. Neighbouring samples lie 1/10000 apart and may differ by 0.02 at most.
    for (int index = 0; index < static_cast<int>(Ease::Step); ++index)
        for (int i = 0; i < 10'000; ++i)
            ASSERT_NEAR(Evaluate(Ease(index), i / 1e4f), Evaluate(Ease(index), (i + 1) / 1e4f), 0.02f)
                << EnumNames(Ease())[index] << " at " << i;
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
}

TEST_F(Animation, ATweenWaitsLoopsAndCompletesOnce) {
    const Ref<SceneObject> door = SceneObject::Create("Door");
    int completions = 0;
    Tween::MoveLocal(door, {10, 0, 0}, 1)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.5f)
        ->SetLoops(2, LoopType::Yoyo)
        ->OnComplete([&] { ++completions; });
    // Moved after the tween was made, to show that the start is read later. After 0.5 s of delay
    // and 0.5 s of motion it stands at 2 + (10 - 2) / 2 = 6; a start kept from the creation would
    // give 5.
    door->SetLocalPosition({2, 0, 0});
    Run(1);
    EXPECT_NEAR(door->LocalPosition().x, 6, 1e-3f);
    Run(3);
    EXPECT_EQ(door->LocalPosition().x, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, TweensFollowTheirClockAndEndWithTheirTarget) {
    const Ref<SceneObject> paused = SceneObject::Create("Paused"), panel = SceneObject::Create("Panel");
    const Ptr<Tween> held = Tween::Scale(paused, Vec3(2), 1)->OnComplete([] { ADD_FAILURE(); });
    Tween::Scale(panel, Vec3(2), 1)->SetClock(AnimationClock::Unscaled);
    Time::SetScale(0);
    Run(0.5);
    // Kills the tween halfway, where the default ease has covered 0.75 of the way from 1 to 2, and
    // the scale stays at 1.75. The other tween follows the scaled clock and has not moved at all.
    Tween::KillAll(panel.Get());
    Run(1);
    EXPECT_EQ(paused->LocalScale().x, 1);
    EXPECT_NEAR(panel->LocalScale().x, 1.75f, 1e-3f);

    paused->DestroyNow();
    Time::SetScale(1);
    Run(2);
    EXPECT_FALSE(held->IsPlaying());
}

struct Ear : Component {
    int shots = 0;
    void Fire() { ++shots; }
    // Registers the method under the name that the "call" of an animation event looks up.
    static void Describe(Type<Ear>& type) { type.Method("Fire", &Ear::Fire); }
};

TEST_F(Animation, ARigFollowsTriggersRaisesEventsAndReturnsToRest) {
    TypeRegistry::Get().Add<Ear>();
    const Ref<SceneObject> rig =
        Spawn(R"({"children": [{"name": "Arm", "position": [1, 0]}], "components": {"Ear": {},
        "Animator": {"animations": {
            "states": {
                "idle": {"loop": true, "length": 0.25, "events": [{"time": 0, "call": "Fire"}]},
                "wave": {"next": "idle", "tracks": [{"node": "Arm", "angle": [[0, 0, "Linear"], [1, 90]], "position": [[0, [0, 2]]]}]}},
            "transitions": [{"to": "wave", "parameter": "action"}]}}}})");
    const Ref<Animator> animator = rig->GetComponent<Animator>();
    const Ref<SceneObject> arm = rig->Find("Arm");
    // The event at time 0 fires at the start of each round of 0.25 s: at 0, 0.25, 0.5 and 0.75.
    Run(0.9);
    EXPECT_EQ(rig->GetComponent<Ear>()->shots, 4);

    animator->SetTrigger("action");
    // Half of the way from 0 to 90 degrees is 45. A position in a track is added to the node's
    // own, so (0, 2) on (1, 0) gives (1, 2). Since "idle" has no tracks, the arm is back at (1, 0)
    // once "wave" has ended.
    Run(0.5);
    EXPECT_NEAR(arm->LocalEuler().z, 45, 0.01f);
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 2, 0));
    Run(0.6);
    EXPECT_EQ(animator->State(), "idle");
    EXPECT_EQ(arm->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(Animation, FarFromEveryViewAnAnimatorKeepsItsTimeAndEventsAndPosesAsItComesNear) {
    TypeRegistry::Get().Add<Ear>();
    const Ref<SceneObject> eye = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"size": 5}}})");
    constexpr std::string_view kSwing = R"({"position": [1000, 0], "children": [{"name": "Arm"}],
        "components": {"Ear": {}, "Animator": {"animations": {"states": {"swing": {"loop": true, "length": 1,
            "events": [{"time": 0.5, "call": "Fire"}],
            "tracks": [{"node": "Arm", "position": [[0, [0, 0], "Linear"], [0.5, [4, 0], "Linear"], [1, [0, 0]]]}]}}}}}})";
    const Ref<SceneObject> held = Spawn(kSwing), kept = Spawn(kSwing);
    held->GetComponent<Animator>()->culling = AnimationCulling::BeyondView;
    const auto armOf = [](const Ref<SceneObject>& rig) { return rig->Find("Arm")->LocalPosition(); };

    // At 1.3 s the loop is at 0.3, where the arm of the twin is at 2.4. The event at 0.5 has
    // passed once, and the culled rig must raise it without posing.
    Run(1.3);
    EXPECT_EQ(armOf(held), Vec3(0));
    EXPECT_GT(armOf(kept).x, 1);
    EXPECT_EQ(held->GetComponent<Ear>()->shots, 1);
    EXPECT_EQ(held->GetComponent<Animator>()->Progress(), kept->GetComponent<Animator>()->Progress());

    // Near, though not yet in view.
    eye->SetPosition({1000 - 12, 0, -10});
    Run(0.2);
    EXPECT_GT(armOf(held).x, 1);
    EXPECT_EQ(armOf(held), armOf(kept));
    eye->SetPosition({-1000, 0, -10});
    const Vec3 left = armOf(held);
    Run(0.2);
    EXPECT_EQ(armOf(held), left);
    EXPECT_NE(armOf(kept), left);
}

TEST_F(Animation, FarFromEveryViewOneThatOnlyTimeMovesWaitsOutOfTheFrameAndMakesUpItsTimeWhenWoken) {
    const Ref<SceneObject> eye = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"size": 5}}})");
    constexpr std::string_view kDrift = R"({"position": [1000, 0], "children": [{"name": "Arm"}],
        "components": {"Animator": {"clock": "Step", "animations": {"states": {"drift": {"loop": true,
            "length": 1, "tracks": [{"node": "Arm", "position": [[0, [0, 0], "Linear"], [0.5, [4, 0], "Linear"],
            [1, [0, 0]]]}]}}}}}})";
    const Ref<SceneObject> kept = Spawn(kDrift), woken = Spawn(kDrift), moved = Spawn(kDrift),
                           paused = Spawn(kDrift);
    std::vector<Ref<SceneObject>> far{woken, moved, paused};
    // Others, far along, each in a place of its own.
    for (int i = 0; i < 6; ++i) far.emplace_back(Spawn(kDrift))->SetPosition({3000 + 40 * i, 0, 0});
    for (const Ref<SceneObject>& rig : far)
        rig->GetComponent<Animator>()->culling = AnimationCulling::BeyondView;
    const auto armOf = [](const Ref<SceneObject>& rig) { return rig->Find("Arm")->LocalPosition().x; };
    const auto progressOf = [](const Ref<SceneObject>& rig) {
        return rig->GetComponent<Animator>()->Progress();
    };

    Run(1.3);
    // The three rigs at 1000 and the six further along; the twin is not culled.
    EXPECT_EQ(Animator::WaitingFar(), 9);
    EXPECT_EQ(armOf(woken), 0);
    EXPECT_NEAR(progressOf(woken), progressOf(kept), 1e-9);
    paused->GetComponent<Animator>()->SetEnabled(false);

    // Moved, a far one goes on at once; it stays far, so it waits again.
    moved->SetPosition({-1000, 0, 0});
    // Read before any time has run, so the move itself must have made up the 1.3 s.
    EXPECT_NEAR(progressOf(moved), progressOf(kept), 1e-9);
    Run(0.3);
    EXPECT_EQ(Animator::WaitingFar(), 8);
    paused->GetComponent<Animator>()->SetEnabled(true);

    // Near, though not yet in view.
    eye->SetPosition({1000 - 12, 0, -10});
    Run(0.2);
    // The camera has come near the two rigs still at 1000, which leaves the moved one and the six
    // far ones.
    EXPECT_EQ(Animator::WaitingFar(), 7);
    EXPECT_GT(armOf(woken), 1);
    EXPECT_NEAR(armOf(woken), armOf(kept), 1e-4);
    EXPECT_NEAR(progressOf(woken), progressOf(kept), 1e-9);
    // It was disabled during the run of 0.3 s, and that time must not be made up as waiting time
    // is.
    EXPECT_NEAR(progressOf(paused), progressOf(kept) - 0.3, 1e-6);
    EXPECT_NEAR(progressOf(moved), progressOf(kept), 1e-9);
    eye->SetPosition({-1000, 0, -10});
    Run(0.1);
    EXPECT_NEAR(armOf(moved), armOf(kept), 1e-4);
}

} // namespace
} // namespace engine
