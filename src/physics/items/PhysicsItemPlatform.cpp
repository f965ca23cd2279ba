/*
 * Sends a platform on one trip per run. The proximity trigger, or the player's collision in step
 * mode, calls Activate, which starts Prepare to wait out the delay and then Travel from the start
 * point. Disabling stops the trip and returns the platform to that point, so a platform placed
 * anew needs UpdateStartPosition first.
 */
#include "physics/items/PhysicsItemPlatform.h"

#include "core/objects/CoreObject.h"
#include "physics/PhysicsNames.h"
#include "physics/items/ItemMotion.h"
#include "physics/player/PlayerController.h"

namespace Script {

void PhysicsItemPlatform::OnAttached() {
    boxCollider = AddBox(PhysicsLayer::Ground);
    UpdateStartPosition();
}

void PhysicsItemPlatform::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    UpdateSetting();
    // With a trigger object already there, a repeated Init refreshes the settings without adding a
    // second trigger and handler.
    if (!IsMoveable() || _triggerObject) return;
    Owner()->GetOrAddComponent<engine::Body>()->SetKinematic(true);
    CreateTriggerObject(_settings->center, _settings->size, false)->MeetOnlyThePlayer()->onTriggerEnter +=
        {this, [this](engine::Collider& other) {
             if (IsPlayer(other) && !_settings->isStepMode) Activate();
         }};
}

void PhysicsItemPlatform::UpdateSetting() {
    _settings = _coreObject->GetConfigData<PhysicsPlatformSettings>();
}

void PhysicsItemPlatform::OnEnabled() {
    Rearm(true);
    ShowTriggerObject(Owner()->Position(), Owner()->Rotation());
}

void PhysicsItemPlatform::OnDisabled() {
    Rearm(false);
    Owner()->SetPosition(_startPoint);
    HideTriggerObject();
}

void PhysicsItemPlatform::Rearm(bool present) {
    StopMove();
    _isTriggered = false;
    if (!boxCollider) return;
    boxCollider->SetEnabled(present);
    boxCollider->SetTrigger(true);
}

void PhysicsItemPlatform::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsPlayer(*collision.collider)) return;
    onCollided();
    if (_settings && _settings->isStepMode) Activate();
}

void PhysicsItemPlatform::OnCollisionExit(const engine::Collision& collision) {
    // Once the player has left, the box can be passed through again, except in free mode, where
    // leaving changes nothing.
    if (IsPlayer(*collision.collider) && !PlayerController::Instance()->IsFreeMode())
        boxCollider->SetTrigger(true);
}

void PhysicsItemPlatform::Activate() {
    if (std::exchange(_isTriggered, true)) return;
    onChangedByPlay();
    if (IsMoveable()) StartTask(Prepare());
}

void PhysicsItemPlatform::StopMove() {
    StopAllTasks();
    // Stopping Prepare in mid-travel skips its own clearing of this flag.
    _isActive = false;
}

Task PhysicsItemPlatform::Prepare() {
    co_await engine::Seconds(_settings->moveDelay);
    _isActive = true;
    co_await Travel(Owner(), _startPoint, _settings->moveDirection * _settings->moveSpeed,
                    _settings->moveDist);
    _isActive = false;
}

} // namespace Script
