/*
 * Opens the door by turning its box into a trigger, and closes it by a countdown of steps.
 */
#include "physics/items/PhysicsItemOnewayDoor.h"

#include "engine/physics/BoxCollider.h"
#include "physics/PhysicsNames.h"

namespace Script {
namespace {

// Each OnTriggerStay from the player's core sets the count back to 3, so the door cannot time out
// around the player.
constexpr int kOpenSteps = 3;

} // namespace

void PhysicsItemOnewayDoor::SetOpen(bool isOpen) {
    _stepsLeft = isOpen ? kOpenSteps : 0;
    if (const auto box = Owner()->GetComponent<engine::BoxCollider>()) box->SetTrigger(isOpen);
}

void PhysicsItemOnewayDoor::OnStep() {
    if (_stepsLeft > 0 && --_stepsLeft == 0) close();
}

void PhysicsItemOnewayDoor::OnTriggerStay(engine::Collider& other) {
    if (IsPlayerCore(other)) open();
}

void PhysicsItemOnewayDoor::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCore(other)) close();
}

} // namespace Script
