#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/HazardSettings.h"

namespace engine {
class Body;
}

namespace Script {

/// A rock that waits for the player, then falls or slides, and hurts from its dangerous sides.
class PhysicsItemGiantRock : public PhysicsItemBase {
public:
    /// The player has come near: the owner calls `Move` when it is time.
    Event<> onActivate;
    Event<> onCollided;
    Ptr<PhysicsGiantRockSettings> physicsGiantRockSettings;

    void Init(CoreObject* coreObject) override;
    void ResizeCollider(Vec3 size, Vec3 center);
    void Move();
    void StopMove() { _movement.Stop(); }
    void Pause();
    void Resume();

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override { Process(other); }
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Rearm(bool present);
    void Process(engine::Collider& other);
    void SeatOn(const engine::Collider& other);
    void HandlePlayer(const engine::Collider& player);

    /// A solid one and a trigger, of one shape.
    std::array<Ref<engine::BoxCollider>, 2> _boxColliders;
    Ref<engine::Body> _body;
    /// Where it was when play began.
    std::optional<Vec3> _startPoint;
    TaskHandle _movement;
    bool _isActive = false;
};

} // namespace Script
