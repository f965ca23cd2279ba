/*
 * Drives a flame hazard as a timed coroutine. Init sizes the flame's trigger box and a separate
 * proximity trigger from the settings, and the player's entry into the second one calls Activate,
 * which starts Cycle. Cycle switches the flame's handler on and off by time, and that handler's
 * enter event is what hurts the player. Disabling stops the coroutine and puts everything out, and
 * enabling clears the flags so that the item can wake again.
 */
#include "physics/items/PhysicsItemFlamethrower.h"

#include "core/objects/CoreObject.h"
#include "engine/render/ParticleSystem.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

using engine::Collider;

void PhysicsItemFlamethrower::OnAttached() {
    boxCollider = AddBox(PhysicsLayer::Ground);
    _flame = SceneObject::Create("FlameCollider", Owner())
                 ->AddComponent<PhysicsTriggerHandler>()
                 ->MeetOnlyThePlayer();
    _flame->SetEnabled(false);
    _flame->onTriggerEnter += [](Collider& other) {
        if (IsPlayerBody(other)) PlayerController::Instance()->TakeDamage(nullptr);
    };
}

void PhysicsItemFlamethrower::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    _settings = coreObject->GetConfigData<PhysicsFlamethrowerSettings>();
    _flame->boxCollider->SetSize({_settings->flameWidth, _settings->flameHeight, 1});
    // The box begins half a unit from its object's origin: a flameHeight of 3 puts the centre at
    // 2, so the flame spans 0.5 to 3.5.
    _flame->boxCollider->SetCenter(kUp * (_settings->flameHeight / 2 + 0.5f));
    CreateTriggerObject(_settings->center, _settings->size, false)->MeetOnlyThePlayer()->onTriggerEnter +=
        {this, [this](Collider& other) {
             if (IsPlayer(other)) Activate();
         }};
}

void PhysicsItemFlamethrower::ResizeCollider(Vec3 size, Vec3 center) {
    boxCollider->SetSize(size);
    boxCollider->SetCenter(center);
}

void PhysicsItemFlamethrower::OnEnabled() {
    boxCollider->SetEnabled(true);
    ShowTriggerObject(Owner()->Position(), {1, 0, 0, 0});
    _isPaused = _isActive = false;
}

void PhysicsItemFlamethrower::OnDisabled() {
    SetEnabledIfAlive(boxCollider, false);
    SetEnabledIfAlive(_flame, false);
    HideTriggerObject();
    // The cycle can be cut off between its own switching on and off, so the flame and the warning
    // are put out by hand here.
    StopAllTasks();
    ShowWarning(false);
}

void PhysicsItemFlamethrower::Activate() {
    // The flag stays set even after a cycle that fires only once has ended, so nothing starts a
    // second one until the next enabling.
    if (std::exchange(_isActive, true)) return;
    onChangedByPlay();
    StartTask(Cycle());
}

Task PhysicsItemFlamethrower::Cycle() {
    for (;;) {
        while (_isPaused) co_await engine::NextFrame();
        // Judged once per turn, before the warning. A blocked turn still waits out the span and
        // the interval.
        if (!IsWayBlocked()) {
            if (_settings->smallFireSpan > 0) {
                ShowWarning(true);
                co_await engine::Seconds(_settings->smallFireSpan);
                ShowWarning(false);
            }
            _flame->SetEnabled(true);
            onFlamingStart();
        }
        co_await engine::Seconds(_settings->span);
        _flame->SetEnabled(false);
        onFlamingEnd();
        if (_settings->fireOnlyOnce) co_return;
        co_await engine::Seconds(_settings->interval);
    }
}

bool PhysicsItemFlamethrower::IsWayBlocked() const {
    const auto hit = engine::Physics::RaycastFirst({Owner()->Position(), _flame->Owner()->Rotation() * kUp},
                                                   _settings->flameHeight);
    // Only the nearest hit counts, and the player or a sensor there leaves the way open.
    return hit && !IsPlayer(*hit->collider) && !IsSensor(*hit->collider);
}

void PhysicsItemFlamethrower::ShowWarning(bool shown) {
    const Ref<SceneObject> node = Owner()->FindDeep("beforefire");
    if (const auto warning = node ? node->GetComponent<engine::ParticleSystem>() : nullptr)
        shown ? warning->Play() : warning->Stop();
}

} // namespace Script
