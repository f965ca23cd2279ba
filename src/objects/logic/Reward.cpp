/*
 * Handles a collectable from the first sight of it to its pick-up and return. The enabled flag of
 * the trigger component says whether it can still be taken, and both the pick-up and the
 * visibility handling test it. An ordinary reward disappears at once, while the special one plays
 * "die" first. Restore undoes all of this, for the editor and for a replay.
 */
#include "objects/logic/Reward.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "levels/RewardModule.h"
#include "objects/model/ViewComponents.h"
#include "shell/game/GameManager.h"

namespace Script {

using engine::Among, engine::ParticleSystem;

bool Reward::IsSpecial() const { return GetSrcId() == RequireModule<RewardModule>().GetSpecialRewardId(); }

void Reward::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (!_physicsReward) {
        _physicsReward = _container->AddComponent<PlayerEnterComponent>();
        _physicsReward->PlayerEnterEvent += {this, &Reward::OnPickedUp};
    }
    _physicsReward->SetEnabled(false);
    LoadSound();
}

void Reward::EnterGamePlayState() {
    EnterPlayState();
    // The view component sits on the content, so replaced content gets a new one, and entering
    // play again does not subscribe twice.
    if (_content->GetComponent<ObjectViewController>()) return;
    _content->AddComponent<ObjectViewController>()->OnVisibleEvent += {this, &Reward::OnVisible};
    // Until it is first seen, nothing reports that it is not.
    EnableAnimator(false);
}

void Reward::OnVisible(bool visible) {
    // Coming into view must not bring back the collider of a reward that has been taken, hence the
    // second test.
    if (_collider) _collider->SetEnabled(visible && _physicsReward->IsEnabled());
    EnableAnimator(visible);
}

void Reward::OnPickedUp() {
    constexpr float kLingerSeconds = 0.2f;
    // Two of the player's colliders can arrive in one step.
    if (!_physicsReward->IsEnabled()) return;
    NoteChangedByPlay();
    PlaySound();
    _physicsReward->SetEnabled(false);
    ShowParticles(true);
    GetRewardEvent(_objectData.Cast<RewardData>());
    if (!IsSpecial()) return ContentVisible(false);
    if (!_animator) return;
    _animator->Play("die");
    // A "die" state of 1 second hides the reward after 1.2 seconds.
    _hiding = _physicsReward->StartTask(HideAfter(_animator->StateLength() + kLingerSeconds));
}

Task Reward::HideAfter(float seconds) {
    co_await engine::Seconds(seconds);
    ContentVisible(false);
}

void Reward::Restore(bool collectable) {
    // Comes first, or a hide still waiting from the last run would blank the restored reward.
    _hiding.Stop();
    CoreObject::SetVisible(true);
    ContentVisible(true);
    _physicsReward->SetEnabled(collectable);
    if (_animator && IsSpecial()) _animator->Play("idle");
    ShowParticles(false);
}

void Reward::ContentVisible(bool visible) {
    for (const auto& renderer : _content->GetComponentsInChildren<engine::Renderer>(Among::All))
        if (!renderer.As<ParticleSystem>()) renderer->SetEnabled(visible);
}

void Reward::ShowParticles(bool shown) {
    for (const auto& particles : _content->GetComponentsInChildren<ParticleSystem>(Among::All)) {
        particles->Owner()->SetActive(shown);
        if (shown) particles->Play();
    }
}

void Reward::Destroy() {
    CollidableObject::Destroy();
    GetRewardEvent.Clear();
}

} // namespace Script
