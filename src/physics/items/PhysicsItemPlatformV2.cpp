/*
 * Gives the platform a kinematic body and a trigger box, and makes the box solid when the player
 * collides with it.
 */
#include "physics/items/PhysicsItemPlatformV2.h"

#include "engine/physics/Physics.h"
#include "physics/PhysicsNames.h"

namespace Script {

void PhysicsItemPlatformV2::Init(CoreObject* coreObject, Vec3 size, Vec3 center) {
    Init(coreObject);
    Owner()->SetLayer(engine::Layers::Named(PhysicsLayer::Ground));
    Owner()->GetOrAddComponent<engine::Body>()->SetKinematic(true);

    _colliderComp = Owner()->GetComponent<engine::BoxCollider>();
    // A box that is already there keeps its size, centre and trigger state, so a repeated Init
    // does not make solid ground passable.
    if (_colliderComp) return;
    _colliderComp = Owner()->AddComponent<engine::BoxCollider>();
    _colliderComp->SetSize(size);
    _colliderComp->SetCenter(center);
    _colliderComp->SetTrigger(true);
}

void PhysicsItemPlatformV2::OnCollisionEnter(const engine::Collision& collision) {
    if (_colliderComp && IsPlayer(*collision.collider)) _colliderComp->SetTrigger(false);
}

} // namespace Script
