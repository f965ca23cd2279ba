#pragma once

#include "physics/settings/TriggerSettings.h"

namespace engine {
class BoxCollider;
}

namespace Script {

/// Shakes the camera when the player enters its box or, without one, draws level with it. That disables it.
class PhysicsItemShake : public engine::Component {
public:
    /// It has shaken the camera, and is spent until it is switched on again.
    Event<> onShake;

    void SetSettings(Ptr<PhysicsShakeSettings> settings);
    void Shake();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// Without a box: until the runner stands within its width of it.
    void WaitForTheRunner();
    void Reached();

    Ptr<PhysicsShakeSettings> _settings;
    Ref<engine::BoxCollider> _triggerComp;
    float _halfWidth = 0.5f;
};

} // namespace Script
