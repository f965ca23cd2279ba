#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/items/ItemMotion.h"
#include "physics/settings/HazardSettings.h"

namespace Script {

/// A crate that breaks a moment after it has been touched, and may sway until then.
class PhysicsItemDestructibleWoodenbox : public PhysicsItemBase {
public:
    Event<> onDestruct;
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override;
    void SetStartPosition(Vec3 position) { _startPosition = position; }
    float BlockSpan() const { return _settings->span; }

    void OnEnterPlayState();
    void OnEnterEditState();
    /// Breaks after `BlockSpan`, counted from the first call.
    void ScheduleToDestruct();
    void Destruct();
    void TakeDamage(float /*power*/) override { Destruct(); }

protected:
    void OnAttached() override;
    void OnEnabled() override { Mend(true); }
    void OnDisabled() override { Mend(false); }

private:
    void Mend(bool solid);
    void ReturnToStart();

    Ptr<PhysicsDestructibleWoodenboxSettings> _settings;
    ItemMotion _motion;
    Vec3 _startPosition{};
    bool _isDestructStarted = false;
};

} // namespace Script
