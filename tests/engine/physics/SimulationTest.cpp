/*
 * Runs small scenes of boxes and bodies through the physics step and checks where the bodies end
 * up. A test places boxes, adds a runner or a body, advances with Steps or Frames, then reads
 * position and velocity back through the body and its owner. Several comparisons are exact, so a
 * change that moves a result by one rounding error already fails them.
 */
#include "PhysicsScene.h"
#include "support/Allocations.h"

namespace engine::test {
namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, RestOnARowOfTilesAndSlideAlongItWithoutSnagging) {
    for (int x = 0; x < 3000; ++x) Box("tile", {x, 2, 0});
    for (const bool withFeet : {false, true}) {
        const Ref<Body> body = Runner({0.5f, 9, 0}, withFeet);
        Steps(120);
        const float height = body->Owner()->Position().y;
        EXPECT_NEAR(height, 3.5f, 1e-4f);

        body->SetVelocity({13.7f, 0, 0});
        // The last tile is at 2999, so the slide ends just short of the edge. A body that halts
        // fails the exact velocity check and leaves the test, which keeps this loop from running
        // on.
        while (body->Owner()->Position().x < 2998) {
            Steps();
            ASSERT_EQ(body->Velocity(), Vec3(13.7f, 0, 0)) << "at " << body->Owner()->Position().x;
            ASSERT_EQ(body->Owner()->Position().y, height);
        }
        body->Owner()->DestroyNow();
    }
}

TEST_F(Bodies, SlideDownAWallOfTilesAndNeverPassThroughTheFloor) {
    for (int y = 0; y < 200; ++y) Box("wall", {1, y, 0});
    Box("floor", {0, 0, 0});
    const Ref<Body> body = Runner({0, 195, 0}, true);
    for (int i = 0; i < 330; ++i) {
        body->AddForce({100, 0, 0});
        Steps();
    }
    // The floor's top is at 0.5 and the runner's centre rests 1 above it, as on the tiles, where a
    // top of 2.5 gave 3.5.
    EXPECT_NEAR(body->Owner()->Position().y, 1.5f, 1e-3f);
    EXPECT_NEAR(body->Owner()->Position().x, 0, 1e-3f);
}

TEST_F(Bodies, FollowForcesDragAndLocks) {
    const Ref<Body> body = Runner({});
    body->mass = 2;
    body->drag = 12;
    body->SetLocks(Body::kLockX);
    body->AddForce({500, 360, 0});
    Steps();
    EXPECT_FLOAT_EQ(body->Velocity().y, 0.9f);
    EXPECT_EQ(body->Owner()->Position().x, 0);
    // The step moves the body by the velocity it has just worked out, not by the one it began
    // with, which was zero.
    EXPECT_FLOAT_EQ(body->Owner()->Position().y, 0.9f * kStep);

    // A lock does not bind the game, nor does a wall push the body back along it.
    Box("wall", {3, 0, 0})->SetSize({1, 20, 1});
    // The wall's near face is at 2.5, only 0.3 from the body's centre.
    body->Owner()->SetPosition({2.2f, 0, 0});
    Steps();
    EXPECT_EQ(body->Owner()->Position().x, 2.2f);
}

TEST_F(Bodies, SleepAtRestUntilTheirSupportGoes) {
    const Ref<BoxCollider> floor = Box("floor", {});
    const Ref<Body> lower = Box("lower", {0, 1.2f, 0})->Owner()->AddComponent<Body>();
    const Ref<Body> upper = Box("upper", {0, 3, 0})->Owner()->AddComponent<Body>();
    Steps(180);
    EXPECT_TRUE(lower->IsSleeping() && upper->IsSleeping());
    EXPECT_NEAR(upper->Owner()->Position().y, 2, 1e-3f);

    // Both bodies are asleep here, so taking the floor away has to wake the upper one too,
    // although it never touched the floor.
    floor->SetEnabled(false);
    Steps(60);
    EXPECT_LT(upper->Owner()->Position().y, 0);
}

TEST_F(Bodies, RideAKinematicLift) {
    const Ref<Body> lift = Box("lift", {})->Owner()->AddComponent<Body>();
    lift->SetKinematic(true);
    const Ref<Body> rider = Runner({0, 1.5f, 0});
    for (int i = 1; i <= 100; ++i) {
        lift->MoveTo({0, i * 0.05f, 0});
        Steps();
    }
    // The lift has risen 100 * 0.05 = 5 from under a rider that started at 1.5. The rider is
    // carried, so its own velocity stays exactly 0.
    EXPECT_NEAR(rider->Owner()->Position().y, 6.5f, 1e-3f);
    EXPECT_EQ(rider->Velocity().y, 0);
}

TEST_F(Bodies, AreDrawnBetweenStepsButStayWhereTheStepLeftThem) {
    Time::SetFixedDelta(0.02f);
    SetFrameRate(200);
    const Ref<Body> body = Runner({});
    body->interpolate = true;
    body->SetUsesGravity(false);
    body->SetVelocity({10, 0, 0});
    const auto drawn = [&] { return body->Owner()->Position().x + body->Owner()->DrawOffset().x; };
    // A frame lasts 1/200 = 0.005 s, so four frames make one step. The drawn place moves 10 *
    // 0.005 = 0.05 a frame while the position jumps 0.2 a step, hence the remainder by 0.2 below.
    Frames(10);
    for (int i = 0; i < 12; ++i) {
        const float before = drawn();
        Frames();
        EXPECT_NEAR(drawn() - before, 0.05f, 1e-3f);
        EXPECT_NEAR(std::remainder(body->Owner()->Position().x, 0.2f), 0, 1e-4f);
    }
}

TEST_F(Bodies, StepsAndQueriesAllocateNothing) {
    for (int x = 0; x < 200; ++x) Box("tile", {x, 0, 0}), Box("coin", {x, 1, 0}, true);
    const Ref<Body> body = Runner({0, 1.5f, 0}, true);
    body->SetVelocity({10, 0, 0});
    // One step runs before the count is taken, so what is set up once does not count.
    Steps();

    std::array<Hit, 16> hits;
    std::array<Ref<Collider>, 16> found;
    int seen = 0;
    const std::size_t before = AllocationCount();
    for (int i = 0; i < 1000; ++i) {
        Steps();
        const Vec3 at = body->Owner()->Position();
        seen += Physics::Raycast({at, kDown}, 2, hits) +
                Physics::BoxCast({at, Vec3(0.5f)}, kDown, kInfinity, hits) +
                Physics::OverlapSphere(at, 1, found);
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_GT(seen, 3000);
}

} // namespace
} // namespace engine::test
