#include "physics/items/PhysicsItemOnewayDoor.h"

#include "engine/physics/BoxCollider.h"
#include "physics/PhysicsNames.h"

namespace Script {

void PhysicsItemOnewayDoor::SetOpen(bool isOpen) {
    if (const auto box = Owner()->GetComponent<engine::BoxCollider>()) box->SetTrigger(isOpen);
}

void PhysicsItemOnewayDoor::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCore(other)) close();
}

} // namespace Script
