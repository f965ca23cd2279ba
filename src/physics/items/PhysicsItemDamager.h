#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/items/ItemMotion.h"

namespace Script {

/// A spike. It hurts on contact, unless the player lands on a spring that sits on it.
class PhysicsItemDamager : public PhysicsItemBase {
public:
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;
    void SetStartPosition(Vec3 position) { _startPosition = position; }
    void OnEnterPlayState();
    void OnEnterEditState();
    void OnVisible();
    void OnInvisible();

protected:
    void OnAttached() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    ItemMotion _motion;
    Vec3 _startPosition{};
};

} // namespace Script
