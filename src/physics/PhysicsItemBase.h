#pragma once

#include "physics/PhysicsTriggerHandler.h"

namespace ZemCore {
class CoreObject;
}

namespace Script {

struct CollisionData {
    float damagePower = 0;
    int teamID = 0;
};

/// A physical behaviour that a level object adds to its container, and enables for play.
///
/// Items set themselves up as they are added, so their colliders can be sized at once, also on a hidden
/// object.
class PhysicsItemBase : public engine::Component {
public:
    /// Either flag lets attacks and bullets hit the item.
    bool isAttackable = false;
    bool isDamageable = false;
    /// Bullets pass through their own team.
    int teamId = 0;
    /// Play has set it off or changed it, where its object hears of it by no other event: a replay is to put
    /// the object back.
    Event<> onChangedByPlay;

    virtual void Init(CoreObject* coreObject) { _coreObject = coreObject; }
    virtual void TakeDamage(float /*power*/) {}
    virtual void Die() {}

    bool CanBeHit() const { return isAttackable || isDamageable; }
    /// Answers whether the item took the hit.
    bool TryTakeDamage(CollisionData data);
    bool TryTakeDamage(int attackerTeamId, int damagePower) {
        return TryTakeDamage({static_cast<float>(damagePower), attackerTeamId});
    }

protected:
    void OnDestroyed() override;

    /// Makes the item's trigger volume. Unless it is inherited, it hangs beside the item and stays behind
    /// when that moves.
    Ref<PhysicsTriggerHandler> CreateTriggerObject(bool inheritParent);
    Ref<PhysicsTriggerHandler> CreateTriggerObject(Vec3 center, Vec3 size, bool inheritParent);
    /// Both do nothing without a trigger volume.
    void ShowTriggerObject(Vec3 position, Quat rotation);
    void HideTriggerObject();

    /// Adds a solid box, and moves the object to that layer.
    Ref<engine::BoxCollider> AddBox(const char* layer);

    /// The owner, which outlives its container.
    CoreObject* _coreObject = nullptr;
    Ref<SceneObject> _triggerObject;
    Ref<PhysicsTriggerHandler> _physicsTriggerHandler;
};

/// Switches a component that may already have been destroyed with its object.
template <class T>
void SetEnabledIfAlive(const Ref<T>& component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

} // namespace Script
