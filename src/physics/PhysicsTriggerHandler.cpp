/*
 * Ties a trigger box to its component: attaching makes the box and sets the layer, and enabling or
 * disabling switches it too.
 */
#include "physics/PhysicsTriggerHandler.h"

#include "engine/physics/BoxCollider.h"
#include "physics/PhysicsNames.h"

namespace Script {

void PhysicsTriggerHandler::OnAttached() {
    boxCollider = Owner()->AddComponent<engine::BoxCollider>();
    boxCollider->SetTrigger(true);
    Owner()->SetLayer(engine::Layers::Named(PhysicsLayer::Trigger));
}

Ref<PhysicsTriggerHandler> PhysicsTriggerHandler::MeetOnlyThePlayer() {
    MakeTriggerForTheRunner(*boxCollider);
    return this;
}

void PhysicsTriggerHandler::OnEnabled() { boxCollider->SetEnabled(true); }

void PhysicsTriggerHandler::OnDisabled() {
    // The box may already be gone when its object is torn down.
    if (boxCollider) boxCollider->SetEnabled(false);
}

} // namespace Script
