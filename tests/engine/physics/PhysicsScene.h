/*
 * Gives the physics tests a common world: a fixed step, a strong gravity and builders for the
 * boxes and the runner they use. A test builds its objects and calls Steps, which delivers
 * contacts after each step, so hooks have run when it returns.
 */
#pragma once

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine::test {

inline const Vec3 kUp(0, 1, 0), kDown(0, -1, 0), kRight(1, 0, 0);

class PhysicsScene : public EngineTest {
protected:
    static constexpr float kStep = 1.0f / 120;

    PhysicsScene() {
        Time::SetFixedDelta(kStep);
        Physics::SetGravity({0, -60, 0});
    }

    // The box keeps its default size, which the tests count on to be 1, so its faces lie 0.5 from
    // the position.
    static Ref<BoxCollider> Box(std::string name, Vec3 position, bool isTrigger = false) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->SetPosition(position);
        const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
        box->SetTrigger(isTrigger);
        return box;
    }

    /// A frictionless capsule two cells high, with or without a flat box in its feet.
    Ref<Body> Runner(Vec3 position, bool withFeet = false) {
        const Ref<SceneObject> runner = Spawn(R"({"name": "runner", "components": {
            "Body": {"sleepThreshold": 0}, "CapsuleCollider": {"height": 2, "friction": 0},
            "BoxCollider": {"size": [1, 0.5, 1], "center": [0, -0.75, 0], "friction": 0}}})");
        // The feet span -1 to -0.5 below the centre, inside the capsule's height.
        runner->GetComponent<BoxCollider>()->SetEnabled(withFeet);
        runner->SetPosition(position);
        return runner->GetComponent<Body>();
    }

    static void Steps(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Physics::Step(kStep);
            Physics::DeliverContacts();
        }
    }
};

} // namespace engine::test
