#pragma once

#include "physics/PhysicsItemBase.h"

namespace Script {

/// The ground of a one-way platform that a list of commands moves.
class PhysicsItemPlatformV2 : public PhysicsItemBase {
public:
    using PhysicsItemBase::Init;
    /// The size and centre are for the box that it adds if its object has none.
    void Init(CoreObject* coreObject, Vec3 size, Vec3 center);

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    Ref<engine::BoxCollider> _colliderComp;
};

} // namespace Script
