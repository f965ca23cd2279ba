/*
 * Turns the engine's contact callbacks into events for level objects. One component reports the
 * player's visits to a zone; the others look up the level object behind the touched collider and
 * call the listeners of that phase.
 */
#include "objects/model/ContactComponents.h"

#include "engine/physics/Physics.h"
#include "objects/model/CollidableObject.h"
#include "physics/PhysicsNames.h"

namespace Script {
void PlayerEnterComponent::Arm(bool armed) {
    // A visit under way is forgotten without a leave event, so the next enter counts as a new one.
    _isTriggered = false;
    if (const auto collider = Owner()->GetComponent<engine::Collider>()) {
        MakeTriggerForTheRunner(*collider);
        collider->SetEnabled(armed);
    }
}

void PlayerEnterComponent::OnDestroyed() {
    PlayerEnterEvent.Clear();
    PlayerLeaveEvent.Clear();
}

void PlayerEnterComponent::OnTriggerEnter(engine::Collider& other) {
    // The flag folds repeated contacts into one visit: enter, enter, exit, exit gives one enter
    // event at the first and one leave event at the third.
    if (!IsPlayer(other) || _isTriggered) return;
    PlayerEnterEvent();
    _isTriggered = true;
}

void PlayerEnterComponent::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other) || !_isTriggered) return;
    PlayerLeaveEvent();
    _isTriggered = false;
}

// Defined here, not in the header, so only code in this source file can instantiate it; the two
// reporters below do.
template <class Contact>
void ContactReporter<Contact>::Report(TriggerPhase phase, const SceneObject& other, Contact& contact) const {
    const Ref<CoreRenderer> link = other.GetComponent<CoreRenderer>();
    // Anything without a renderer link, or whose object is not collidable, is passed over
    // silently.
    if (const auto object = link ? link->GetCoreObject().As<CollidableObject>() : nullptr)
        _listeners[static_cast<int>(phase)](object, contact);
}

void TriggerComponent::OnTriggerEnter(engine::Collider& other) {
    Report(TriggerPhase::Enter, *other.Owner(), other);
}
void TriggerComponent::OnTriggerExit(engine::Collider& other) {
    Report(TriggerPhase::Exist, *other.Owner(), other);
}

void CollidableComponent::OnCollisionEnter(const engine::Collision& collision) {
    Report(CollisionPhase::Enter, *collision.collider->Owner(), collision);
}

void CollidableComponent::OnCollisionExit(const engine::Collision& collision) {
    Report(CollisionPhase::Exist, *collision.collider->Owner(), collision);
}

} // namespace Script
