/*
 * Sways by its clip in play, and breaks at once when hit or after a delay when scheduled. Mend
 * sets the box and clears the pending break for each change of state. The enabled box doubles as
 * the sign that the crate is still whole.
 */
#include "physics/items/PhysicsItemDestructibleWoodenbox.h"

#include "core/objects/CoreObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "physics/PhysicsNames.h"

namespace Script {

void PhysicsItemDestructibleWoodenbox::OnAttached() {
    boxCollider = AddBox(PhysicsLayer::Ground);
    isDamageable = true;
}

void PhysicsItemDestructibleWoodenbox::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    _settings = coreObject->GetConfigData<PhysicsDestructibleWoodenboxSettings>();
    _startPosition = Owner()->Position();
    teamId = _settings->teamId;
    _motion.SetClip(_settings->animationClip);
}

void PhysicsItemDestructibleWoodenbox::OnEnterPlayState() {
    // Comes before Play, so that the sway starts from the start position.
    ReturnToStart();
    _motion.Play(*Owner());
    Mend(true);
}

void PhysicsItemDestructibleWoodenbox::OnEnterEditState() {
    ReturnToStart();
    Mend(false);
}

void PhysicsItemDestructibleWoodenbox::ReturnToStart() {
    _motion.Stop();
    if (_motion.HasClip()) Owner()->SetPosition(_startPosition);
    SetEnabledIfAlive(Owner()->GetComponentInChildren<engine::Renderer>(engine::Among::All), true);
}

void PhysicsItemDestructibleWoodenbox::Mend(bool solid) {
    // A break scheduled before the change would otherwise hit the mended crate.
    CancelAllCalls();
    SetEnabledIfAlive(boxCollider, solid);
    _isDestructStarted = false;
}

void PhysicsItemDestructibleWoodenbox::ScheduleToDestruct() {
    onChangedByPlay();
    // Set by the first call, so later touches neither restart the delay nor add a second one.
    if (std::exchange(_isDestructStarted, true)) return;
    if (BlockSpan() <= 0) return Destruct();
    CallLater({this, &PhysicsItemDestructibleWoodenbox::Destruct}, BlockSpan());
}

void PhysicsItemDestructibleWoodenbox::Destruct() {
    CancelAllCalls();
    // Once the box is off, by breaking or by Mend, further hits raise no event.
    if (!boxCollider->IsEnabled()) return;
    onChangedByPlay();
    boxCollider->SetEnabled(false);
    onDestruct();
}

} // namespace Script
