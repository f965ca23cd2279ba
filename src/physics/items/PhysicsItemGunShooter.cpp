/*
 * Hurts the player on contact, and answers a hit by ending the firing and deactivating the whole
 * object, whatever the power, until Respawn activates it again. The firing is also ended in frames
 * where the renderer is out of sight.
 */
#include "physics/items/PhysicsItemGunShooter.h"

#include "core/widgets/AnimationFrameEvent.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

void PhysicsItemGunShooter::Describe(engine::Type<PhysicsItemGunShooter>& type) {
    type.Field("guns", &PhysicsItemGunShooter::guns);
}

void PhysicsItemGunShooter::OnCreated() {
    _renderer = Owner()->GetComponentInChildren<engine::Renderer>();
    Owner()->SetLayer(engine::Layers::Named(PhysicsLayer::IgnoreCapsuleCast));
    isAttackable = true;
}

void PhysicsItemGunShooter::OnFrame() {
    // An empty gun list skips the check, so the renderer is needed only where guns are listed. The
    // call repeats in each frame spent out of sight.
    if (!guns.empty() && !_renderer->IsVisible()) RemoveGuns();
}

void PhysicsItemGunShooter::RemoveGuns() {
    if (const auto animator = Owner()->GetComponentInChildren<engine::Animator>())
        animator->SetBool("Fire", false);
    if (const auto marks = Owner()->GetComponentInChildren<AnimationFrameEvent>()) marks->Stop();
}

void PhysicsItemGunShooter::TakeDamage(float /*power*/) {
    RemoveGuns();
    Owner()->SetActive(false);
}

void PhysicsItemGunShooter::OnCollisionEnter(const engine::Collision& collision) {
    if (IsPlayer(*collision.collider)) PlayerController::Instance()->TakeDamage(Owner());
}

} // namespace Script
