#pragma once

#include "objects/logic/platforms/CustomMoveBehaviour.h"

namespace Script {

/// How a floating platform swings.
class PhysicsItemFloatPlatform : public engine::Component {
public:
    CustomMoveBehaviour::ActiveMode activeMode = CustomMoveBehaviour::ActiveMode::CREATE;
    float floatRange = 3;
    float floatSpeed = 1;
    /// At each end.
    float stayDuration = 0.3f;

    static void Describe(engine::Type<PhysicsItemFloatPlatform>& type);
};

/// Makes a platform vanish when its commands have run, and grow back at its start after a while.
class PhysicsItemRenewablePlatform : public engine::Component {
public:
    float renewDelayTime = 7.5f;
    float renewAnimationDuration = 0.5f;

    static void Describe(engine::Type<PhysicsItemRenewablePlatform>& type);

    void ResetState() { DelayRenew(0); }
    void DelayRenew(float time);
    void Renew();

protected:
    void OnCreated() override;

private:
    void OnEndMove() { DelayRenew(renewDelayTime); }

    Vec3 _initScale{1};
};

} // namespace Script
