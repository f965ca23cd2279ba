#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/HazardSettings.h"

namespace Script {

/// Wakes when the player comes near, then fires in turns: a warning, the flame, a pause. It holds its fire at
/// a wall.
class PhysicsItemFlamethrower : public PhysicsItemBase {
public:
    /// The end also follows a turn that was held.
    Event<> onFlamingStart, onFlamingEnd;
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;
    void ResizeCollider(Vec3 size, Vec3 center);
    /// Clockwise from straight up.
    void UpdateFlameColliderRotation(float angle) { _flame->Owner()->SetLocalEuler({0, 0, -angle}); }
    void Activate();
    /// While paused, no new turn begins.
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Task Cycle();
    bool IsWayBlocked() const;
    void ShowWarning(bool shown);

    Ptr<PhysicsFlamethrowerSettings> _settings;
    Ref<PhysicsTriggerHandler> _flame;
    bool _isActive = false;
    bool _isPaused = false;
};

} // namespace Script
