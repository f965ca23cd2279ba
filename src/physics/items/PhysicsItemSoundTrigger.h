#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/TriggerSettings.h"

namespace engine {
class AudioSource;
}

namespace Script {

/// Plays a sound when the player enters its box or, in jump mode, jumps inside it.
class PhysicsItemSoundTrigger : public PhysicsItemBase {
public:
    Ref<engine::BoxCollider> boxCollider;
    Ptr<PhysicsSoundTriggerSettings> physicsSoundTriggerSettings;

    void Init(CoreObject* coreObject) override;
    void PlaySound();

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Leave();

    Ref<engine::AudioSource> _audioSource;
    bool _isInside = false;
};

} // namespace Script
