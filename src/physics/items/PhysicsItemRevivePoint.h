#pragma once

#include "core/Prelude.h"

namespace Script {

/// Tells each time one of the player's colliders enters its object's trigger.
class PhysicsItemRevivePoint : public engine::Component {
public:
    Event<> TriggerEvent;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Script
