#pragma once

#include "core/Prelude.h"

namespace Script {

/// Tells once when the player enters its object's trigger, and once when the player leaves.
class PhysicsItemPortal : public engine::Component {
public:
    Event<> TriggerEvent, LeaveEvent;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool _isTriggered = false;
};

} // namespace Script
