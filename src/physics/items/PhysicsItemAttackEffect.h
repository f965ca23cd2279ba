#pragma once

#include "physics/PhysicsItemBase.h"

namespace Script {

/// A target that only reports its hits.
class PhysicsItemAttackEffect : public PhysicsItemBase {
public:
    Event<float> takeDamage;

    void TakeDamage(float power) override { takeDamage(power); }
};

} // namespace Script
