#include "physics/items/PhysicsItemShake.h"

#include "engine/render/MeshRenderer.h"
#include "physics/EffectManager.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

void PhysicsItemShake::SetSettings(Ptr<PhysicsShakeSettings> settings) {
    _settings = std::move(settings);
    if (const auto body = Owner()->GetComponentInChildren<engine::MeshRenderer>())
        _halfWidth = body->WorldBounds().extents.x;
    if (!_settings->enableTriggerArea) return;

    _triggerComp = Owner()->GetComponent<engine::BoxCollider>();
    if (!_triggerComp) {
        _triggerComp = Owner()->AddComponent<engine::BoxCollider>();
        _triggerComp->SetCenter(_settings->center - Vec3(0, 0, Owner()->Position().z));
        _triggerComp->SetSize(_settings->size);
    }
    MakeTriggerForTheRunner(*_triggerComp);
    _triggerComp->SetEnabled(true);
}

void PhysicsItemShake::OnEnabled() { SetEnabledIfAlive(_triggerComp, true); }

void PhysicsItemShake::OnFrame() {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!_triggerComp && player && std::abs(player->Position().x - Owner()->Position().x) < _halfWidth)
        Shake();
}

void PhysicsItemShake::OnTriggerEnter(engine::Collider& other) {
    if (IsEnabled() && IsPlayer(other)) Shake();
}

void PhysicsItemShake::Shake() {
    EffectManager::StopShake();
    EffectManager::Shake(_settings->shakePower, _settings->shakeSpan, _settings->shakeTimes);
    SetEnabled(false);
    SetEnabledIfAlive(_triggerComp, false);
    onShake();
}

} // namespace Script
