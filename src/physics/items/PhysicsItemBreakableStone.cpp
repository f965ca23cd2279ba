/*
 * Keeps a solid box until Destruct turns it off and raises `onDestruct`, at once or after a delay.
 * SetSettings must come before scheduling, which reads the span.
 */
#include "physics/items/PhysicsItemBreakableStone.h"

#include "engine/physics/BoxCollider.h"
#include "physics/PhysicsNames.h"

namespace Script {

void PhysicsItemBreakableStone::OnAttached() {
    boxCollider = AddBox(PhysicsLayer::Ground);
    isDamageable = true;
}

void PhysicsItemBreakableStone::SetSettings(Ptr<PhysicsBreakableStoneSettings> settings) {
    _settings = std::move(settings);
    teamId = _settings->teamId;
}

void PhysicsItemBreakableStone::Reset() {
    boxCollider->SetEnabled(true);
    Owner()->SetActive(true);
    CancelAllCalls();
    _isScheduled = _isBroken = false;
}

void PhysicsItemBreakableStone::OnDisabled() {
    SetEnabledIfAlive(boxCollider, false);
    CancelAllCalls();
}

void PhysicsItemBreakableStone::ScheduleToDestruct() {
    onChangedByPlay();
    if (BlockSpan() <= 0) return Destruct();
    // Later calls do not postpone the break: with a span of 0.5, touches at 1.0 and 1.3 break it
    // at 1.5.
    if (!std::exchange(_isScheduled, true))
        CallLater({this, &PhysicsItemBreakableStone::Destruct}, BlockSpan());
}

void PhysicsItemBreakableStone::Destruct() {
    onChangedByPlay();
    boxCollider->SetEnabled(false);
    // A scheduled break that follows a hit raises nothing more.
    if (!std::exchange(_isBroken, true)) onDestruct();
}

} // namespace Script
