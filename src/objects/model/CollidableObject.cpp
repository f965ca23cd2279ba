/*
 * Gives a level object a box collider sized from its record and passes contact listeners on to
 * helper components. The helpers are made on demand, so an object that nobody listens to carries
 * none.
 */
#include "objects/model/CollidableObject.h"

#include "engine/physics/Physics.h"

namespace Script {

void CollidableObject::InitContainer() {
    EditObject::InitContainer();
    // A collider already on the container is reused rather than doubled. If there is none and the
    // kind declines one, the field stays null, which is why later uses check it.
    _collider = _container->GetComponent<engine::BoxCollider>();
    if (!_collider && NeedCreateCollider()) _collider = _container->AddComponent<engine::BoxCollider>();
    UpdateCollider();
}

void CollidableObject::InitCollider(Ref<engine::BoxCollider> collider) const {
    collider->SetSize(_collidableObjectData->ColliderSize);
    collider->SetCenter(_collidableObjectData->ColliderCenter);
}

void CollidableObject::UpdateCollider() const {
    if (_collider) InitCollider(_collider);
}

void CollidableObject::SetEnabled() {
    EditObject::SetEnabled();
    if (_collider) _collider->SetEnabled(Enabled());
}

void CollidableObject::AddColliderEvent(CollisionPhase phase, const CollidableComponent::Callback& callback) {
    // The first listener creates the component and later ones share it. Adding the same callback
    // again for a phase still leaves it there once.
    if (!_collidableComponent) _collidableComponent = _container->AddComponent<CollidableComponent>();
    _collidableComponent->AddCollisionEvent(phase, callback);
}

void CollidableObject::RemoveColliderEvent(CollisionPhase phase,
                                           const CollidableComponent::Callback& callback) {
    // Without a component nothing was ever added, so there is nothing to remove.
    if (_collidableComponent) _collidableComponent->RemoveCollisionEvent(phase, callback);
}

void CollidableObject::AddTriggerEvent(TriggerPhase phase, const TriggerComponent::Callback& callback) {
    if (!_triggerComponent) _triggerComponent = _container->AddComponent<TriggerComponent>();
    _triggerComponent->AddTriggerEvent(phase, callback);
}

void CollidableObject::RemoveTriggerEvent(TriggerPhase phase, const TriggerComponent::Callback& callback) {
    if (_triggerComponent) _triggerComponent->RemoveTriggerEvent(phase, callback);
}

} // namespace Script
