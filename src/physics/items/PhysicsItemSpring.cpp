/*
 * Throws the runner by setting its velocity when Bounce is called. Bounce tries three paths in a
 * fixed order: an arc if the settings give a positive tilt, then the super bounce if its data was
 * set, then the plain spring. Init supplies the settings, and OnEnterPlayState settles the angle
 * and the direction that the plain path reads, so both belong before the first bounce.
 */
#include "physics/items/PhysicsItemSpring.h"

#include "audio/AudioManager.h"
#include "core/objects/CoreObject.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

using engine::Approximately;

void PhysicsItemSpring::OnAttached() {
    boxCollider = AddBox(PhysicsLayer::Spring);
    MakeTriggerForTheRunner(*boxCollider);
}

void PhysicsItemSpring::OnEnabled() { boxCollider->SetEnabled(true); }

void PhysicsItemSpring::OnDisabled() { SetEnabledIfAlive(boxCollider, false); }

void PhysicsItemSpring::Init(CoreObject* coreObject, bool isRotatable) {
    PhysicsItemBase::Init(coreObject);
    _isRotatable = isRotatable;
    // If the object has no spring settings, the present ones stay, so the pointer is not replaced
    // by null.
    if (const auto settings = coreObject->GetConfigData<PhysicsSpringSettings>())
        physicsSpringSettings = settings;
    AudioManager::GetInstance()->LoadBlockEffect(coreObject->GetSrcId(), BlockAudioEvent::Enter);
}

void PhysicsItemSpring::OnEnterPlayState(float angle) {
    _angle = angle;
    // A rotatable spring goes by its angle alone: 180 is inverse, while exactly 90 or 270 is not
    // and counts as sideways in Bounce.
    _isInverse = _isRotatable ? angle > 90 && angle < 270 : physicsSpringSettings->isInverse;
}

void PhysicsItemSpring::Bounce(PlayerController& player) {
    onCollided();
    if (player.IsFreeMode()) player.StopFreeModeJump();
    if (physicsSpringSettings->zAxisRotation > 0) return Launch(player);
    if (_superBounce) return PerformSuperBounce(player);

    const bool turned = _isRotatable && player.IsFreeMode();
    const bool sideways = turned && (Approximately(_angle, 90) || Approximately(_angle, 270));
    if (!_isInverse) {
        if (_coreObject)
            AudioManager::GetInstance()->PlayBlockEffect(_coreObject->GetSrcId(), BlockAudioEvent::Enter);
        if (physicsSpringSettings->isBiggerSpring)
            player.ProcessBigSpring();
        else if (!sideways)
            player.ProcessSmallSpring();
        player.SetIsFalling(false);
    }
    if (turned) {
        player.StopSpringMovement();
        // Upright and upside-down springs move the runner only vertically. Otherwise the half of
        // the circle decides: 45 pushes towards +x, 315 towards -x.
        if (!Approximately(_angle, 0) && !Approximately(_angle, 180))
            player.InvokeSpringMovementInFreeMode({_angle > 180 ? -1 : 1, 0, 0}, sideways);
    }
    const float speed = sideways ? 0 : SpeedToRise(physicsSpringSettings->bounceDist);
    // The velocity is replaced, not added to, so the speed at which the runner arrives has no
    // effect on the bounce.
    player.Rigidbody().SetVelocity(kUp * (_isInverse ? -speed : speed));
    player.TemporarilyIgnoreDrag();
}

void PhysicsItemSpring::PerformSuperBounce(PlayerController& player) const {
    player.ProcessSuperSpring();
    player.Rigidbody().SetVelocity(kUp * SpeedToRise(_superBounce->bounceHeight));
    player.TemporarilyIgnoreDrag();
    player.SetIsFalling(false);
    // The change of forward speed and its later reset are left out in Free mode.
    if (player.IsFreeMode()) return;
    player.SetAbsoluteSpeed(_superBounce->moveSpeed);
    player.InvokeResetToDefaultMoveSpeedRoutine(_superBounce->resetDelay);
}

void PhysicsItemSpring::Launch(PlayerController& player) const {
    player.SetIsMove(false);
    // A unit vector, so its y is the sine of the elevation. A tilt of 30 degrees from up gives y
    // 0.866 and an elevation of 60 degrees.
    const Vec3 direction = GetSpringRotation() * kUp;
    // The y offset changes sign because CalcLaunchSpeed counts a lower target as positive.
    const float speed =
        CalcLaunchSpeed(std::abs(physicsSpringSettings->xOffset), -physicsSpringSettings->yOffset,
                        glm::length(engine::Physics::Gravity()), std::asin(direction.y));
    // Clears the body's locks before the throw, so that none of them holds back a part of the
    // velocity.
    player.Rigidbody().SetLocks(0);
    player.Rigidbody().SetVelocity(direction * speed);
}

Quat PhysicsItemSpring::GetSpringRotation() const {
    const float degrees = physicsSpringSettings->zAxisRotation;
    return engine::FromEuler({0, 0, physicsSpringSettings->inverseHorizontal ? -degrees : degrees});
}

// Solves the drag-free trajectory for speed. With distance 10, offset 0, gravity 10 and 45 degrees
// it gives 10. The cosine and the bracketed sum must be positive: a target on or above the line of
// the throw has no finite real speed.
float PhysicsItemSpring::CalcLaunchSpeed(float distance, float yOffset, float gravity, float angle) {
    return distance * std::sqrt(gravity / std::cos(angle) /
                                (2 * distance * std::sin(angle) + 2 * yOffset * std::cos(angle)));
}

} // namespace Script
