#pragma once

#include "physics/PhysicsItemBase.h"

namespace Script {

/// A part of a boss that hurts on contact, and takes a hit only so often.
class PhysicsItemBoss : public PhysicsItemBase {
public:
    Event<float> BeHitEvent;
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;
    void TakeDamage(float power) override;

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    double _guardedUntil = -1;
};

} // namespace Script
