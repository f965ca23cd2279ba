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
    if (const auto player = PlayerController::Instance()) {
        player->onProcessJump += {this, &PhysicsItemJumpPoint::OnProcessJump};
        player->onCollidersOff += {this, &PhysicsItemJumpPoint::ForgetPlayer};
    }
    boxCollider->SetEnabled(true);
}

void PhysicsItemJumpPoint::OnDisabled() {
    CancelAllCalls();
    if (_settings && _settings->shouldDestory) ShowLook("texture1");
    StopListening();
}

void PhysicsItemJumpPoint::StopListening() {
    if (const auto player = PlayerController::Instance()) {
        player->onProcessJump -= {this, &PhysicsItemJumpPoint::OnProcessJump};
        player->onCollidersOff -= {this, &PhysicsItemJumpPoint::ForgetPlayer};
    }
    SetEnabledIfAlive(boxCollider, false);
    _isTriggered = false;
    _playerStay = 0;
}

// The player's capsules both let it in and let it out. Its foot box would let it in alone: a box that is
// switched off inside sends no exit, and would leave the point usable after the player has gone.
void PhysicsItemJumpPoint::OnTriggerEnter(engine::Collider& other) { _playerStay += IsPlayerCore(other); }

void PhysicsItemJumpPoint::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCore(other)) _playerStay = std::max(0, _playerStay - 1);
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
