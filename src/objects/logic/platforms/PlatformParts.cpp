/*
 * Describes the fields of two components to the type system, and shrinks and regrows a platform.
 * The end of its moves leads to DelayRenew, which resets the mover, shrinks the object and
 * schedules Renew. OnCreated looks for the mover once, so one added later is not listened to.
 */
#include "objects/logic/platforms/PlatformParts.h"

#include "engine/anim/Tween.h"

namespace Script {

void PhysicsItemFloatPlatform::Describe(engine::Type<PhysicsItemFloatPlatform>& type) {
    type.Field("activeMode", &PhysicsItemFloatPlatform::activeMode)
        .Field("floatRange", &PhysicsItemFloatPlatform::floatRange)
        .Field("floatSpeed", &PhysicsItemFloatPlatform::floatSpeed)
        .Field("stayDuration", &PhysicsItemFloatPlatform::stayDuration);
}

void PhysicsItemRenewablePlatform::Describe(engine::Type<PhysicsItemRenewablePlatform>& type) {
    type.Field("renewDelayTime", &PhysicsItemRenewablePlatform::renewDelayTime)
        .Field("renewAnimationDuration", &PhysicsItemRenewablePlatform::renewAnimationDuration);
}

void PhysicsItemRenewablePlatform::OnCreated() {
    _initScale = Owner()->LocalScale();
    if (const auto mover = Owner()->GetComponent<CustomMoveBehaviour>())
        mover->EventEndExecute += {this, &PhysicsItemRenewablePlatform::OnEndMove};
}

void PhysicsItemRenewablePlatform::DelayRenew(float time) {
    if (const auto mover = Owner()->GetComponent<CustomMoveBehaviour>()) mover->ResetState();
    engine::Tween::KillAll(Owner());
    // A full scale of 1 becomes 0.01, and Renew grows it back from there.
    Owner()->SetLocalScale(_initScale / 100.0f);
    // Drops a renewal still waiting, which would otherwise regrow the platform before the new
    // delay is over.
    CancelAllCalls();
    CallLater({this, &PhysicsItemRenewablePlatform::Renew}, time);
}

void PhysicsItemRenewablePlatform::Renew() {
    engine::Tween::Scale(Owner(), _initScale, renewAnimationDuration);
}

} // namespace Script
