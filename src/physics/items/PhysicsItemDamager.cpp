/*
 * Hurts the player on collision and may move by a clip while in play. Entering edit, or entering
 * play again, stops the clip and returns the item to its start position.
 */
#include "physics/items/PhysicsItemDamager.h"

#include "core/objects/CoreObject.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"
#include "physics/settings/HazardSettings.h"

namespace Script {

void PhysicsItemDamager::OnAttached() { boxCollider = AddBox(PhysicsLayer::IgnoreCapsuleCast); }

void PhysicsItemDamager::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    _startPosition = Owner()->Position();
    if (const auto settings = coreObject->GetConfigData<PhysicsDamagerSettings>())
        _motion.SetClip(settings->animationClip);
}

void PhysicsItemDamager::OnEnterPlayState() {
    // Goes back to the start first, so the clip does not begin from wherever the last run had
    // carried the item.
    if (_motion.IsPlaying()) OnEnterEditState();
    _motion.Play(*Owner());
}

void PhysicsItemDamager::OnEnterEditState() {
    _motion.Stop();
    // Without a clip nothing here has moved the item, so its position is left alone.
    if (_motion.HasClip()) Owner()->SetPosition(_startPosition);
}

void PhysicsItemDamager::OnVisible() { boxCollider->SetEnabled(true); }

void PhysicsItemDamager::OnInvisible() { SetEnabledIfAlive(boxCollider, false); }

void PhysicsItemDamager::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsPlayer(*collision.collider)) return;
    // The upward ray of length 1 is cast only when the player is above the diagonal; contact from
    // the side hurts regardless of a spring.
    const bool ontoSpring = Elevation(*collision.collider->Owner(), *Owner()) > kDiagonal &&
                            engine::Physics::RaycastFirst({Owner()->Position(), kUp}, 1,
                                                          {engine::Layers::Mask({PhysicsLayer::Spring})});
    if (!ontoSpring) PlayerController::Instance()->TakeDamage(Owner());
}

} // namespace Script
