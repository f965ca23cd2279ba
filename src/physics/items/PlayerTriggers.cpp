/*
 * Turns the runner's trigger contacts into item events. The portal's flag lets one entry and one
 * exit through in turn, while the revive point reacts to each entry.
 */
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemPortal.h"
#include "physics/items/PhysicsItemRevivePoint.h"

namespace Script {

void PhysicsItemPortal::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCore(other) && !std::exchange(_isTriggered, true)) TriggerEvent();
}

void PhysicsItemPortal::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCore(other) && std::exchange(_isTriggered, false)) LeaveEvent();
}

void PhysicsItemRevivePoint::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) TriggerEvent();
}

} // namespace Script
