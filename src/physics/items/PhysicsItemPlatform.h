#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/PlatformSettings.h"

namespace Script {

/// A one-way platform that may travel once, when the player comes near or steps on it.
///
/// Its box is a trigger, which the player's step makes solid underfoot.
class PhysicsItemPlatform : public PhysicsItemBase {
public:
    Event<> onCollided;
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;
    /// Reads the object's settings again.
    void UpdateSetting();
    void UpdateStartPosition() { _startPoint = Owner()->Position(); }

    bool IsMoveable() const { return _settings && _settings->moveSpeed > 0; }
    /// Whether it is moving now.
    bool IsActive() const { return _isActive; }
    /// Only the first call of a run counts.
    void Activate();
    void StopMove();

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void Rearm(bool present);
    Task Prepare();

    Ptr<PhysicsPlatformSettings> _settings;
    Vec3 _startPoint{};
    bool _isTriggered = false;
    bool _isActive = false;
};

} // namespace Script
