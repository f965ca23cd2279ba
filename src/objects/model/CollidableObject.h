#pragma once

#include "objects/model/ContactComponents.h"
#include "objects/model/EditObject.h"

namespace engine {
class BoxCollider;
}

namespace Script {

/// A level object with a box on its container, sized from its record.
class CollidableObject : public EditObject {
public:
    explicit CollidableObject(Ptr<CollidableObjectData> data)
        : EditObject(data), _collidableObjectData(data) {}

    void AddColliderEvent(CollisionPhase phase, const CollidableComponent::Callback& callback);
    void RemoveColliderEvent(CollisionPhase phase, const CollidableComponent::Callback& callback);
    void AddTriggerEvent(TriggerPhase phase, const TriggerComponent::Callback& callback);
    void RemoveTriggerEvent(TriggerPhase phase, const TriggerComponent::Callback& callback);
    using EditObject::SetEnabled;

protected:
    void InitContainer() override;
    void SetEnabled() override;
    /// False for a kind whose physics component brings the collider.
    virtual bool NeedCreateCollider() const { return true; }

    void InitCollider(Ref<engine::BoxCollider> collider) const;
    /// After the record's collider values have changed.
    void UpdateCollider() const;

    const Ptr<CollidableObjectData> _collidableObjectData;
    Ref<engine::BoxCollider> _collider;

private:
    Ref<CollidableComponent> _collidableComponent;
    Ref<TriggerComponent> _triggerComponent;
};

} // namespace Script
