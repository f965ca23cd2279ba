/*
 * Hurts the player on collision and passes hits on through `BeHitEvent`, keeping no hit points of
 * its own.
 */
#include "physics/items/PhysicsItemBoss.h"

#include "core/objects/CoreObject.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"
#include "physics/settings/BossSettings.h"

namespace Script {

void PhysicsItemBoss::OnAttached() {
    isAttackable = true;
    boxCollider = AddBox(PhysicsLayer::IgnoreCapsuleCast);
}

void PhysicsItemBoss::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    teamId = coreObject->GetConfigData<PhysicsBossSettings>()->TeamId;
}

void PhysicsItemBoss::OnEnabled() { boxCollider->SetEnabled(true); }

void PhysicsItemBoss::OnDisabled() { SetEnabledIfAlive(boxCollider, false); }

void PhysicsItemBoss::TakeDamage(float power) {
    constexpr double kBeAttackedDuration = 0.3;
    // A hit at 10.0 guards until 10.3; one at 10.2 is dropped and does not prolong the guard. The
    // initial -1 lets the first hit through.
    if (engine::Time::Precise() <= _guardedUntil) return;
    _guardedUntil = engine::Time::Precise() + kBeAttackedDuration;
    BeHitEvent(power);
}

void PhysicsItemBoss::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(*collision.collider)) PlayerController::Instance()->TakeDamage(Owner());
}

} // namespace Script
