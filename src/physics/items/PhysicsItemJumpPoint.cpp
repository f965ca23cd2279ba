#include "physics/items/PhysicsItemJumpPoint.h"

#include "core/objects/CoreObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

void PhysicsItemJumpPoint::OnAttached() {
    boxCollider = Owner()->AddComponent<engine::BoxCollider>();
    MakeTriggerForTheRunner(*boxCollider);
}

void PhysicsItemJumpPoint::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    _settings = coreObject->GetConfigData<PhysicsJumpPointSettings>();
    if (const Ref<SceneObject> node = Owner()->FindDeep("effect"))
        _effect = node->GetComponent<engine::ParticleSystem>();
    if (_effect) _effect->Play();
}

void PhysicsItemJumpPoint::OnEnabled() {
    boxCollider->SetEnabled(true);
    HearJumps(_playerStay > 0);
}

void PhysicsItemJumpPoint::OnDisabled() {
    CancelAllCalls();
    // A fresh point already shows its fresh look, in the material that it shares with the others.
    if (std::exchange(_showsUsedLook, false)) ShowLook("texture1");
    StopListening();
}

void PhysicsItemJumpPoint::StopListening() {
    SetEnabledIfAlive(boxCollider, false);
    _isTriggered = false;
    ForgetPlayer();
}

// The player's capsules both let it in and let it out. Its foot box would let it in alone: a box that is
// switched off inside sends no exit, and would leave the point usable after the player has gone.
void PhysicsItemJumpPoint::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCore(other)) return;
    ++_playerStay;
    HearJumps(IsActiveAndEnabled());
}

void PhysicsItemJumpPoint::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayerCore(other)) return;
    _playerStay = std::max(0, _playerStay - 1);
    if (_playerStay == 0) HearJumps(false);
}

void PhysicsItemJumpPoint::ForgetPlayer() {
    _playerStay = 0;
    HearJumps(false);
}

// Only the points that the player is in hear its jumps, so that a jump, and a point's coming and going, cost
// the same however many a level holds.
void PhysicsItemJumpPoint::HearJumps(bool hear) {
    if (std::exchange(_hearsJumps, hear) == hear) return;
    const auto player = PlayerController::Instance();
    if (!player) return;
    if (hear) {
        player->onProcessJump += {this, &PhysicsItemJumpPoint::OnProcessJump};
        player->onCollidersOff += {this, &PhysicsItemJumpPoint::ForgetPlayer};
    } else {
        player->onProcessJump -= {this, &PhysicsItemJumpPoint::OnProcessJump};
        player->onCollidersOff -= {this, &PhysicsItemJumpPoint::ForgetPlayer};
    }
}

void PhysicsItemJumpPoint::OnProcessJump() {
    if (_playerStay == 0 || std::exchange(_isTriggered, true)) return;
    PlayerController& player = *PlayerController::Instance();
    player.ResetAttackingStayOnAirState();
    player.JumpOnJumpPoint(_settings->jumpPower);
    if (_effect) _effect->Restart();
    onActivate();

    if (_settings->shouldDestory) {
        ShowLook("texture2");
        _showsUsedLook = true;
        CallLater({this, &PhysicsItemJumpPoint::HideMeshRenderer}, _settings->destoryAfterSeconds);
    } else if (player.IsFreeMode()) {
        CallLater({this, &PhysicsItemJumpPoint::ResetTrigger}, _settings->jumpInterval);
    }
}

void PhysicsItemJumpPoint::HideMeshRenderer() {
    SetEnabledIfAlive(Owner()->GetComponentInChildren<engine::SkinnedRenderer>(), false);
    StopListening();
}

void PhysicsItemJumpPoint::ShowLook(std::string_view name) {
    const auto body = Owner()->GetComponentInChildren<engine::SkinnedRenderer>();
    if (!body) return;
    body->SetEnabled(true);
    if (const Ref<SceneObject> look = Owner()->FindDeep(name))
        body->OwnMaterial()->sprite = look->GetComponent<engine::SpriteRenderer>()->GetSprite();
}

} // namespace Script
