/*
 * Base for level items that can be hit and may own a trigger volume. TryTakeDamage filters hits
 * before the virtual TakeDamage, and the trigger methods make, place, hide and finally destroy the
 * volume.
 */
#include "physics/PhysicsItemBase.h"

#include "engine/physics/BoxCollider.h"

namespace Script {

bool PhysicsItemBase::TryTakeDamage(CollisionData data) {
    // A default hit and a default item are both team 0, so such a hit is refused even on an
    // attackable item.
    if (!CanBeHit() || data.teamID == teamId) return false;
    TakeDamage(data.damagePower);
    return true;
}

void PhysicsItemBase::OnDestroyed() {
    // A volume that hangs beside the item would not go with the item's own object.
    if (_triggerObject) _triggerObject->Destroy();
}

Ref<PhysicsTriggerHandler> PhysicsItemBase::CreateTriggerObject(bool inheritParent) {
    _triggerObject =
        SceneObject::Create("TriggerObject", inheritParent ? Ref<SceneObject>(Owner()) : Owner()->Parent());
    ShowTriggerObject(Owner()->Position(), Owner()->Rotation());
    return _physicsTriggerHandler = _triggerObject->AddComponent<PhysicsTriggerHandler>();
}

Ref<PhysicsTriggerHandler> PhysicsItemBase::CreateTriggerObject(Vec3 center, Vec3 size, bool inheritParent) {
    const Ref<PhysicsTriggerHandler> handler = CreateTriggerObject(inheritParent);
    // The box exists already, since the handler adds it in OnAttached.
    handler->boxCollider->SetCenter(center);
    handler->boxCollider->SetSize(size);
    return handler;
}

void PhysicsItemBase::ShowTriggerObject(Vec3 position, Quat rotation) {
    if (!_triggerObject) return;
    _triggerObject->SetPosition(position);
    _triggerObject->SetRotation(rotation);
    _triggerObject->SetActive(true);
}

void PhysicsItemBase::HideTriggerObject() {
    if (_triggerObject) _triggerObject->SetActive(false);
}

Ref<engine::BoxCollider> PhysicsItemBase::AddBox(const char* layer) {
    Owner()->SetLayer(engine::Layers::Named(layer));
    return Owner()->AddComponent<engine::BoxCollider>();
}

} // namespace Script
