#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/BeatSettings.h"

namespace engine {
class ParticleSystem;
}

namespace Script {

/// A spot in the air from which the player can jump once more.
///
/// One that is used up has a skinned renderer, and the sprites "texture1" and "texture2" as its fresh and
/// used looks.
class PhysicsItemJumpPoint : public PhysicsItemBase {
public:
    Event<> onActivate;
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnProcessJump();
    void ResetTrigger() { _isTriggered = false; }
    /// The player's colliders went off inside, and will send no exit.
    void ForgetPlayer();
    void HearJumps(bool hear);
    void HideMeshRenderer();
    void StopListening();
    void ShowLook(std::string_view name);

    Ptr<PhysicsJumpPointSettings> _settings;
    Ref<engine::ParticleSystem> _effect;
    bool _isTriggered = false;
    /// How many of the player's capsules are inside.
    int _playerStay = 0;
    bool _hearsJumps = false;
    bool _showsUsedLook = false;
};

} // namespace Script
