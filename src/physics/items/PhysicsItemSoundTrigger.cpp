/*
 * Plays a clip when the runner enters a box or, in jump mode, ties PlaySound to the runner's jumps
 * while it is inside. OnAttached makes the box and the audio source, which Init and the enable
 * handlers use without a check. Leave ends the tie to the jumps, both on exit and on disabling.
 */
#include "physics/items/PhysicsItemSoundTrigger.h"

#include "core/objects/CoreObject.h"
#include "engine/audio/AudioSource.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

void PhysicsItemSoundTrigger::OnAttached() {
    boxCollider = Owner()->AddComponent<engine::BoxCollider>();
    MakeTriggerForTheRunner(*boxCollider);
    _audioSource = Owner()->AddComponent<engine::AudioSource>();
}

void PhysicsItemSoundTrigger::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    // Settings assigned beforehand win over those in the object's configuration.
    if (!physicsSoundTriggerSettings)
        physicsSoundTriggerSettings = coreObject->GetConfigData<PhysicsSoundTriggerSettings>();
    _audioSource->SetVolume(physicsSoundTriggerSettings->volume);
}

void PhysicsItemSoundTrigger::OnEnabled() { boxCollider->SetEnabled(true); }

void PhysicsItemSoundTrigger::OnDisabled() {
    SetEnabledIfAlive(boxCollider, false);
    Leave();
}

void PhysicsItemSoundTrigger::OnTriggerEnter(engine::Collider& other) {
    // A repeated entry without an exit between is ignored; in jump mode it would subscribe a
    // second time.
    if (!IsPlayerCore(other) || std::exchange(_isInside, true)) return;
    if (physicsSoundTriggerSettings->isJumpMode)
        PlayerController::Instance()->onJump += {this, &PhysicsItemSoundTrigger::PlaySound};
    else
        PlaySound();
}

void PhysicsItemSoundTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCore(other)) Leave();
}

// Runs also when nothing was subscribed, and when the player is already gone.
void PhysicsItemSoundTrigger::Leave() {
    _isInside = false;
    if (const auto player = PlayerController::Instance())
        player->onJump -= {this, &PhysicsItemSoundTrigger::PlaySound};
}

void PhysicsItemSoundTrigger::PlaySound() {
    if (const auto& clip = physicsSoundTriggerSettings->audioClip) _audioSource->PlayOnce(clip);
}

} // namespace Script
