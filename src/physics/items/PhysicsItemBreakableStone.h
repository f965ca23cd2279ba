#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/HazardSettings.h"

namespace Script {

/// A stone that the player breaks by running into it, unless it is one that blocks. It breaks once.
class PhysicsItemBreakableStone : public PhysicsItemBase {
public:
    Event<> onDestruct;
    Ref<engine::BoxCollider> boxCollider;

    void SetSettings(Ptr<PhysicsBreakableStoneSettings> settings);
    float SlowdownRate() const { return _settings->slowdownRate; }
    float BlockSpan() const { return _settings->blockSpan; }
    bool IsBlockable() const { return SlowdownRate() <= 0; }

    void Reset();
    /// Breaks after `BlockSpan`.
    void ScheduleToDestruct();
    void Destruct();
    void TakeDamage(float /*power*/) override { Destruct(); }

protected:
    void OnAttached() override;
    void OnEnabled() override { Reset(); }
    void OnDisabled() override;

private:
    Ptr<PhysicsBreakableStoneSettings> _settings;
    bool _isScheduled = false;
    bool _isBroken = false;
};

} // namespace Script
