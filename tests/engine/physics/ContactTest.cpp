/*
 * Checks which contact hooks are called, on whom and in which order. A Witness sits on an object
 * and writes down each hook as a word and the other object's name. Tests move objects or switch
 * them, call Steps, which simulates and then delivers the contacts, and compare what Take returns.
 * Since Take empties the log, the order of steps and takes decides which events a check covers.
 */
#include "PhysicsScene.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(_seen, {}); }

    std::vector<Vec3> points;
    // Counted and kept out of the log, because a stay comes with each further step and would swamp
    // the enters and exits.
    int stays = 0;
    bool diesOnEnter = false;

protected:
    void OnTriggerEnter(Collider& other) override {
        _seen.push_back("enter " + other.Owner()->Name());
        // Destroys the object, and this witness with it, while its own hook is still running, so
        // nothing may touch a member afterwards.
        if (diesOnEnter) Owner()->DestroyNow();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _seen.push_back("exit " + other.Owner()->Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        _seen.push_back("hit " + collision.collider->Owner()->Name());
        // Copied, so a test can read the points after the hook has returned.
        points.assign(collision.points.begin(), collision.points.end());
    }
    void OnCollisionExit(const Collision& collision) override {
        _seen.push_back("leave " + collision.collider->Owner()->Name());
    }

private:
    std::vector<std::string> _seen;
};

class Contacts : public PhysicsScene {
protected:
    // Takes any component, since the witness goes onto its owner, be that a body or a collider.
    static Ref<Witness> Watch(const Ref<Component>& target) {
        return target->Owner()->AddComponent<Witness>();
    }
};

TEST_F(Contacts, DependOnBodiesAndTriggerFlags) {
    // Still has no body at all. Locked has a dynamic one whose locks on x and y keep gravity and
    // the push of the other box from moving it off its path.
    enum Kind { Still, Kinematic, Locked };
    const struct {
        Kind kind;
        bool isTrigger, otherIsTrigger;
        std::vector<std::string> expected;
    } cases[] = {
        {Still, true, true, {}},
        {Still, false, false, {}},
        {Kinematic, false, false, {}},
        {Kinematic, false, true, {"enter mover", "exit mover"}},
        {Kinematic, true, false, {"enter mover", "exit mover"}},
        {Kinematic, true, true, {"enter mover", "exit mover"}},
        {Locked, false, false, {"hit mover", "leave mover"}},
    };
    float y = 0;
    for (const auto& [kind, isTrigger, otherIsTrigger, expected] : cases) {
        // Each case gets a row of its own, 10 apart, so the boxes of earlier cases are out of
        // reach.
        y += 10;
        const Ref<Witness> witness = Watch(Box("other", {0, y, 0}, otherIsTrigger));
        SceneObject& mover = *Box("mover", {-3, y, 0}, isTrigger)->Owner();
        if (kind == Kinematic) mover.AddComponent<Body>()->SetKinematic(true);
        if (kind == Locked) mover.AddComponent<Body>()->SetLocks(Body::kLockX | Body::kLockY);
        // The boxes are 1 wide: they are apart at -3, overlap at -0.5 and 0.2 and are apart again
        // at 3. Two positions overlap in a row to show that enter comes once.
        for (const float x : {-3.0f, -0.5f, 0.2f, 3.0f}) {
            mover.SetPosition({x, y, 0});
            Steps(2);
        }
        EXPECT_EQ(witness->Take(), expected) << "case at " << y;
    }
}

TEST_F(Contacts, ReachTheBodysOwnerAndComponentsThatAreSwitchedOff) {
    const Ref<Body> body = SceneObject::Create("body")->AddComponent<Body>();
    body->SetUsesGravity(false);
    const Ref<BoxCollider> hand = Box("hand", {});
    hand->Owner()->SetParent(body->Owner());
    // The body has no collider of its own and hears of the zone through its child. The zone, in
    // turn, is told of the collider "hand" and not of the body.
    const Ref<Witness> onBody = Watch(body), onHand = Watch(hand), onZone = Watch(Box("zone", {}, true));
    onBody->SetEnabled(false);
    Steps(3);
    EXPECT_THAT(onBody->Take(), ElementsAre("enter zone"));
    EXPECT_THAT(onHand->Take(), ElementsAre("enter zone"));
    EXPECT_THAT(onZone->Take(), ElementsAre("enter hand"));
    // Of three steps the first is the enter, which leaves two stays.
    EXPECT_EQ(onZone->stays, 2);

    // Switching a collider off gives no exit, but switching it on again gives a new enter.
    hand->SetEnabled(false);
    Steps();
    EXPECT_THAT(onZone->Take(), IsEmpty());
    hand->SetEnabled(true);
    Steps();
    EXPECT_THAT(onZone->Take(), ElementsAre("enter hand"));
}

TEST_F(Contacts, APlatformCarriesOnlyWhileItIsSolidAndNotIgnored) {
    const Ref<BoxCollider> platform = Box("platform", {}), floor = Box("floor", {0, -5, 0});
    const Ref<Body> runner = Runner({0.2f, 2, 0});
    const Ref<Witness> witness = Watch(runner);
    // The runner stands above the floor as well, and without this the floor would stop its fall in
    // the second half.
    Physics::IgnoreCollision(*floor, *runner->Owner()->GetComponent<CapsuleCollider>());
    Steps(60);
    EXPECT_THAT(witness->Take(), ElementsAre("hit platform"));
    // The runner's centre line is at x 0.2 and the platform's top at 0.5, so that is where the
    // capsule rests.
    EXPECT_THAT(witness->points, ElementsAre(Vec3(0.2f, 0.5f, 0)));

    // The solid contact ends and a trigger contact begins in its place, which ends in turn once
    // the runner has fallen through. In 120 steps, one second at a gravity of 60, it falls about
    // 30, far past the floor at -5.
    platform->SetTrigger(true);
    Steps(120);
    EXPECT_THAT(witness->Take(), ElementsAre("leave platform", "enter platform", "exit platform"));
    EXPECT_LT(runner->Owner()->Position().y, -10);
}

TEST_F(Contacts, ATriggerMeetsOnlyTheLayersThatItIsGivenWhereSolidsMeetEveryLayer) {
    const int walkers = Layers::Named("Walkers");
    const auto mover = [&](std::string name, Vec3 at, int layer) {
        const Ref<BoxCollider> box = Box(std::move(name), at);
        box->Owner()->SetLayer(layer);
        box->Owner()->AddComponent<Body>()->SetKinematic(true);
        return box->Owner();
    };
    const Ref<BoxCollider> zone = Box("zone", {}, true);
    zone->SetMeets(1u << walkers);
    const Ref<Witness> witness = Watch(zone);
    // One that stands in the zone before the zone is there is met at once.
    const Ref<SceneObject> waiting = mover("waiting", {0, 0.4f, 0}, walkers);
    // Off for a step and on again, the zone appears around a box that does not move.
    zone->SetEnabled(false);
    Steps();
    zone->SetEnabled(true);
    Steps();
    EXPECT_THAT(witness->Take(), ElementsAre("enter waiting"));

    const Ref<SceneObject> walker = mover("walker", {-3, 0, 0}, walkers);
    const Ref<SceneObject> other = mover("other", {-3, 0, 0}, Layers::kDefault);
    // It is given no layers and so meets the default one. Both movers take the same path through
    // both zones, so only the layers can explain the difference.
    Box("open zone", {}, true);
    const Ref<Witness> otherSees = Watch(other->GetComponent<BoxCollider>());
    for (const float x : {-3.0f, -0.5f, 0.2f, 3.0f}) {
        for (const Ref<SceneObject>& object : {walker, other}) object->SetPosition({x, 0, 0});
        Steps(2);
    }
    EXPECT_THAT(witness->Take(), ElementsAre("enter walker", "exit walker"));
    EXPECT_THAT(otherSees->Take(), ElementsAre("enter open zone", "exit open zone"));

    // Taking on the layer is entering.
    other->SetPosition({0, 0, 0});
    // This step passes with the object inside the zone and gives no event, as the single enter
    // below shows.
    Steps();
    other->SetLayer(walkers);
    Steps();
    EXPECT_THAT(witness->Take(), ElementsAre("enter other"));

    // Queries see it whatever it meets, and a solid box meets every layer whatever it is given.
    std::array<Ref<Collider>, 8> found;
    const int count = Physics::OverlapBox({{0, 0, 0}, {0.1f, 0.1f, 0.1f}}, found);
    EXPECT_THAT(std::span(found).first(count), testing::Contains(Ref<Collider>(zone)));
    zone->SetTrigger(false);
    const Ref<BoxCollider> wall = Box("wall", {3, 10, 0});
    const Ref<Witness> wallSees = Watch(wall);
    wall->SetMeets(1u << walkers);
    const Ref<Body> runner = Runner({0, 10, 0});
    runner->SetUsesGravity(false);
    // At speed 20 the runner would get 5 far in 30 steps. The wall's near face is at 2.5.
    runner->SetVelocity({20, 0, 0});
    Steps(30);
    EXPECT_THAT(wallSees->Take(), ElementsAre("hit runner"));
    EXPECT_LT(runner->Owner()->Position().x, 2.5f);
}

TEST_F(Contacts, AHookMayDestroyItsObject) {
    const Ref<Witness> coin = Watch(Box("coin", {}, true));
    coin->diesOnEnter = true;
    // Capsule and feet both overlap the coin from the start, so a second contact may be waiting
    // when the first one destroys it.
    Runner({0, 0.5f, 0}, true);
    Frames(5);
    EXPECT_FALSE(coin);
}

// A collider switched off leaves its slot and its place in the tree to the next collider that comes, here
// the stand-in, and comes back in another: what the slot held must mean nothing then, where the old one stood
// or at the new one's place. What it saves a level played again to keep them is measured by the bench.
TEST_F(Contacts, ASlotThatAColliderLeavesCarriesNothingOfItToTheNextAndItComesBackWhereItThenStands) {
    const Ref<BoxCollider> sensor = Box("sensor", {}, true);
    sensor->Owner()->AddComponent<Body>()->SetKinematic(true);
    const Ref<Witness> witness = Watch(sensor);
    const Ref<BoxCollider> crate = Box("crate", {0.5f, 0, 0});
    std::array<Ref<Collider>, 4> found;
    // A tiny probe, placed where the crate reaches and the sensor does not: the crate covers 0 to
    // 1 and the sensor ends at 0.5, so 0.9 can only find the crate.
    const auto at = [&](float x) { return Physics::OverlapBox({{x, 0, 0}, Vec3(0.1f)}, found); };
    Steps();
    EXPECT_THAT(witness->Take(), ElementsAre("enter crate"));

    crate->SetEnabled(false);
    Steps();
    EXPECT_THAT(witness->Take(), IsEmpty());
    EXPECT_EQ(at(0.9f), 0);
    // Comes after the crate has left, so that it can take the slot over.
    Box("stand-in", {20, 0, 0});
    Steps();
    EXPECT_EQ(at(0.9f), 0);
    EXPECT_EQ(at(20), 1);

    crate->Owner()->SetPosition({-0.6f, 0, 0});
    crate->SetEnabled(true);
    Steps();
    EXPECT_THAT(witness->Take(), ElementsAre("enter crate"));
    // Off and on with no step between still counts as leaving and coming back, and enter is given
    // again.
    crate->SetEnabled(false);
    crate->SetEnabled(true);
    Steps();
    EXPECT_THAT(witness->Take(), ElementsAre("enter crate"));
    EXPECT_EQ(at(-1), 1);

    // Moving away gives an exit, unlike being switched off.
    crate->Owner()->SetPosition({40, 0, 0});
    Steps();
    EXPECT_THAT(witness->Take(), ElementsAre("exit crate"));
    EXPECT_EQ(at(-1), 0);
    EXPECT_EQ(at(40), 1);
}

} // namespace
} // namespace engine::test
