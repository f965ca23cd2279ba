/*
 * Shows hand effects and hides them again after a given time. Each Show method schedules the
 * matching Close method through CloseAfter, which keeps one pending call per hand.
 */
#include "physics/player/PlayerEffect.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace Script {

void PlayerEffect::Describe(engine::Type<PlayerEffect>& type) {
    type.Field("leftHandParticleSystem", &PlayerEffect::leftHandParticleSystem)
        .Field("RightHandParticleSystem", &PlayerEffect::RightHandParticleSystem);
}

void PlayerEffect::ShowLeftHand(float closeTime) {
    CloseAfter(closeTime, &PlayerEffect::CloseLeftHand);
    if (!leftHandParticleSystem) return;
    leftHandParticleSystem->Owner()->SetActive(true);
    leftHandParticleSystem->Play();
}

void PlayerEffect::ShowRightHand(float closeTime, int phase) {
    CloseAfter(closeTime, &PlayerEffect::CloseRightHand);
    // Hiding every phase first leaves at most one combo effect visible.
    CloseRightHand();
    // Phase 1 uses index 0; a phase without an entry, such as 0, shows nothing.
    if (!RightHandParticleSystem.HasIndex(phase - 1)) return;
    if (const Ref<engine::Animator> effect = RightHandParticleSystem[phase - 1]) {
        effect->Owner()->SetActive(true);
        effect->SetTrigger("attack");
    }
}

void PlayerEffect::CloseLeftHand() {
    if (leftHandParticleSystem) leftHandParticleSystem->Owner()->SetActive(false);
}

void PlayerEffect::CloseRightHand() {
    for (const Ref<engine::Animator>& effect : RightHandParticleSystem)
        if (effect) effect->Owner()->SetActive(false);
}

void PlayerEffect::CloseAll() {
    CloseLeftHand();
    CloseRightHand();
}

void PlayerEffect::CloseAfter(float seconds, void (PlayerEffect::*close)()) {
    // Without this, the timer of an earlier attack would cut the new effect short.
    CancelCalls({this, close});
    CallLater({this, close}, seconds);
}

} // namespace Script
