#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/settings/PlatformSettings.h"

namespace Script {

class PlayerController;

/// What a super spring's record says.
struct SuperBounce {
    float bounceHeight = 0;
    float moveSpeed = 0;
    /// From the start of the fall until the speed is the level's again.
    float resetDelay = 0;
};

/// Throws the player, whose step finds it: straight up or down, on an arc, or in Free mode along its angle.
class PhysicsItemSpring : public PhysicsItemBase {
public:
    Event<> onCollided;
    Ptr<PhysicsSpringSettings> physicsSpringSettings = Make<PhysicsSpringSettings>();
    Ref<engine::BoxCollider> boxCollider;

    void Init(CoreObject* coreObject) override { Init(coreObject, false); }
    void Init(CoreObject* coreObject, bool isRotatable);
    /// Makes it a super spring. The owner repeats this when the record may have been edited.
    void SetSuperSpringData(SuperBounce data) { _superBounce = data; }
    /// Takes the angle to which the editor has turned it, clockwise from up.
    void OnEnterPlayState(float angle = 0);
    bool IsInverse() const { return _isInverse; }

    void Bounce(PlayerController& player);
    /// The speed at that elevation, in radians, that reaches a point `distance` away and `yOffset` lower.
    static float CalcLaunchSpeed(float distance, float yOffset, float gravity, float angle);

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Launch(PlayerController& player) const;
    void PerformSuperBounce(PlayerController& player) const;
    Quat GetSpringRotation() const;

    std::optional<SuperBounce> _superBounce;
    float _angle = 0;
    bool _isRotatable = false;
    bool _isInverse = false;
};

} // namespace Script
