/*
 * Checks the queries against scenes of unit boxes whose distances can be worked out by hand. Each
 * query writes into one of the fixture's small arrays and returns how many entries it filled, and
 * HitNames turns that many hits into names. Most scenes are never stepped, so the queries must see
 * objects as they were just placed.
 */
#include "PhysicsScene.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Queries : public PhysicsScene {
protected:
    std::vector<std::string> HitNames(int count) const {
        std::vector<std::string> names;
        // Entries past the count may be left from an earlier query and are not read.
        for (const Hit& hit : std::span(hits).first(count)) names.push_back(hit.collider->Owner()->Name());
        return names;
    }

    // Room for three only, so a ray that meets four boxes has to drop the farthest.
    std::array<Hit, 3> hits;
    std::array<Ref<Collider>, 3> found;
};

TEST_F(Queries, ARayKeepsTheNearestOfWhatItsFilterSees) {
    Box("far", {4, 0, 0});
    Box("origin", {0, 0, 0});
    Box("beyond", {5, 0, 0});
    Box("trigger", {2, 0, 0}, true);
    Box("ground", {3, 0, 0})->Owner()->SetLayer(Layers::Named("Ground"));
    Box("hidden", {1, 0, 0})->Owner()->SetLayer(Layers::kIgnoreRaycast);
    Box("behind", {1, 0, 1});

    const Ray ray{{}, kRight};
    // The ray begins inside "origin" and passes it, skips "hidden" for its layer and misses
    // "behind". Four boxes are left, and "beyond" is dropped although it was added before nearer
    // ones.
    EXPECT_THAT(HitNames(Physics::Raycast(ray, kInfinity, hits)), ElementsAre("trigger", "ground", "far"));
    EXPECT_EQ(hits[0].point, Vec3(1.5f, 0, 0));
    EXPECT_EQ(hits[0].normal, Vec3(-1, 0, 0));
    // The near face of "ground" is at 2.5 exactly, so a limit of 2.5 still reaches it and 2.49
    // does not.
    EXPECT_THAT(HitNames(Physics::Raycast(ray, 2.5f, hits, {.triggers = Triggers::Ignore})),
                ElementsAre("ground"));
    EXPECT_THAT(HitNames(Physics::Raycast(ray, 2.49f, hits, {Layers::Mask({"Ground"})})), IsEmpty());
    EXPECT_THAT(HitNames(Physics::Raycast({{1, 0, -10}, {0, 0, 1}}, kInfinity, hits, {Layers::kAll})),
                ElementsAre("hidden", "behind"));
}

TEST_F(Queries, ARayFromInsideABodyPassesItsOtherColliders) {
    Box("ground", {});
    const Ref<Body> runner = Runner({0, 3, 0}, true);
    Steps(120);
    // The ray starts within the capsule. The feet box lies lower, around none of the start, and is
    // passed because it belongs to the same body.
    EXPECT_THAT(HitNames(Physics::Raycast({runner->Owner()->Position(), kDown}, 1, hits)),
                ElementsAre("ground"));

    const auto fromAbove = Physics::RaycastFirst({{0.3f, 10, 0}, kDown});
    ASSERT_TRUE(fromAbove);
    // The runner rests with its centre at 1.5, so its upper cap is centred at 2 with radius 0.5.
    // At 0.3 to the side the cap is sqrt(0.25 - 0.09) = 0.4 higher, at 2.4.
    EXPECT_NEAR(fromAbove->point.y, 2.4f, 1e-4f);
}

TEST_F(Queries, ABoxCastFindsTheGroundButNotTheWallBesideIt) {
    Box("ground", {2500.7f, 0, 0});
    // The wall's side is at 2499.5, just where the cast box's side is: they touch all the way
    // down, and that must not count as a hit.
    for (int y = 0; y < 6; ++y) Box("wall", {2499, y, 0});
    Box("inside", {2500, 4.2f, 0});

    ASSERT_THAT(HitNames(Physics::BoxCast({{2500, 4, 0}, Vec3(0.5f)}, kDown, kInfinity, hits)),
                ElementsAre("inside", "ground"));
    // A box that overlaps at the start is reported at distance 0 and with a zero point.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].point, Vec3());
    EXPECT_FLOAT_EQ(hits[1].distance, 3);
    EXPECT_EQ(hits[1].point.y, 0.5f);
    // The gap from 1.5 down to 0.5 is 1, a little more than the limit.
    EXPECT_THAT(HitNames(Physics::BoxCast({{2500, 2, 0}, Vec3(0.5f)}, kDown, 0.99f, hits)), IsEmpty());
}

TEST_F(Queries, OverlapsHaveNoSkinAndSeeEveryChangeAtOnce) {
    const Ref<BoxCollider> box = Box("box", {});
    const auto probe = [&](Vec3 at) {
        return Physics::OverlapCapsule(at + kUp * 0.498f, at - kUp * 0.498f, 0.5f, found);
    };
    // The capsule reaches 0.998 down from its centre: to 0.502 here, just above the box's top at
    // 0.5, and to 0.499 in the next line.
    EXPECT_EQ(probe({0, 1.5f, 0}), 0);
    EXPECT_EQ(probe({0, 1.497f, 0}), 1);
    EXPECT_EQ(probe({0.9f, 1.4f, 0}), 0) << "the cap is round";

    const Ref<SceneObject> parent = SceneObject::Create("parent");
    box->Owner()->SetParent(parent);
    // The box is now 2 wide and turned by 45 degrees, so a corner points along x and reaches 10 +
    // 1.414. The sphere at 11.5 finds it, while the probe at (11, 1) lies within its upright
    // bounds but beyond its slanted face.
    parent->SetLocalPose({10, 0, 0}, FromEuler({0, 0, 45}), Vec3(2));
    EXPECT_EQ(probe({}), 0);
    EXPECT_EQ(Physics::OverlapSphere({11.5f, 0, 0}, 0.1f, found), 1);
    EXPECT_EQ(Physics::OverlapBox({{11, 1, 0}, Vec3(0.2f)}, found), 0);
    EXPECT_EQ(Physics::OverlapBox({{10, 0, 1.5f}, Vec3(0.5f)}, found), 0) << "depths that only touch";
    parent->SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 5, found), 0);
}

} // namespace
} // namespace engine::test
