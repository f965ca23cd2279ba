#pragma once

#include "core/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace Script {

/// A trigger box that is there while the component is enabled, and passes on what enters and leaves it.
class PhysicsTriggerHandler : public engine::Component {
public:
    Event<engine::Collider&> onTriggerEnter;
    Event<engine::Collider&> onTriggerExit;
    Ref<engine::BoxCollider> boxCollider;

    /// For a volume that acts on the runner alone: it then meets nothing else, so that however many of them
    /// a level holds, they cost what the runner is in, not what they overlap.
    Ref<PhysicsTriggerHandler> MeetOnlyThePlayer();

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override { onTriggerEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { onTriggerExit(other); }
};

} // namespace Script
