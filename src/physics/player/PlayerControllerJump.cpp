/*
 * Turns finger presses into jumps and thrust. A press reaches ProcessJump once or, for hover
 * jumps, again on each step through a task that runs until the finger lifts. ProcessJump decides
 * whether the player may leave the ground, a rope or a jump point, clears the states that the jump
 * ends, and lets Jump set the velocity. While the player flies, a press just raises
 * _shouldApplyForce, which OnStep turns into an upward force.
 */
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemPlatform.h"
#include "physics/items/PhysicsItemPlatformV2.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {

/// A player who rises faster than this is in a jump, not on a lift.
constexpr float kFastestTakeOff = 5;

} // namespace

void PlayerController::OnTouchDown() {
    if (IsShooterMode()) return;
    _isFingerDown = true;
    if (_isFlying)
        _shouldApplyForce = true;
    else if (shouldProcessHoverJump)
        StartHoverJump();
    else
        ProcessJump(false);
}

void PlayerController::OnTouchUp() {
    if (IsShooterMode()) return;
    _shouldApplyForce = _isFingerDown = _allowFreeModeJump = false;
    StopHoverJump();
}

void PlayerController::StartHoverJump() {
    // A second loop would call ProcessJump twice in each step, so a running one is kept.
    if (!_hoverJumpRoutine.IsRunning()) _hoverJumpRoutine = StartTask(HoverJump());
}

Task PlayerController::HoverJump() {
    for (;;) {
        ProcessJump(true);
        co_await engine::NextStep();
    }
}

void PlayerController::ProcessJump(bool shouldDoPrecisely) {
    if (!_isStarted) return;
    onProcessJump();
    const bool offRope = _isSliding || _allowSlideEndingJump;
    // Leaving a rope or using a jump point needs no ground below, so both skip the probes.
    if (!offRope && !_allowJumpPointJump && !CanTakeOff(shouldDoPrecisely)) return;

    _rigidbody->SetLocks(kDefaultRigidbodyConstraints);
    _allowJumpPointJump = _isFalling = false;
    _isOkToStayOnAirAttacking = true;
    // While _isJump is set, FindGround accepts no ground; otherwise a landing could cancel the
    // upward velocity that Jump sets.
    StartTask(MarkJumpForAFrame());

    if (offRope) {
        _isSliding = _allowSlideEndingJump = false;
        _isMove = !IsFreeMode() || GetCurrentDirection() != Direction::None;
        if (IsFreeMode()) _isFreeModeSlidingJumping = true;
        onEndSlide();
        Owner()->SetRotation({1, 0, 0, 0});
    }
    Jump(offRope ? _settings->slidingJumpHeight : _settings->jumpHeight);
    InvokeOnStartJumping();
}

Task PlayerController::MarkJumpForAFrame() {
    _isJump = true;
    co_await engine::NextFrame();
    _isJump = false;
}

bool PlayerController::CanTakeOff(bool precisely) {
    if (IsFreeMode()) return CheckWhetherJumpableInFreeMode();

    const Vec3 position = Position();
    // This box reaches 0.5 below the centre. With a cast shorter than 1, a single press still
    // counts with ground up to 1.5 below the centre, while the repeated hover check needs near
    // contact.
    const Bounds wideFeet{position - kUp * 0.25f, {0.75f, 0.25f, 0.5f}};
    if (!precisely) {
        const Hits below = BoxCast(wideFeet, -kUp, 1, _ground);
        return Velocity().y < kFastestTakeOff && !below.empty() && below.front().distance < 1;
    }

    const bool atRest = glm::dot(Velocity(), Velocity()) < 0.001f;
    if (atRest && !Raycast(position, -kUp, 0.501f * Height(), _solidGround).empty()) return true;
    const Bounds heel{position + Vec3(-0.3f, -0.25f, 0), {0.3f, 0.25f, 0.5f}};
    return !BoxCast(heel, -kUp, 0.501f, _solidGround).empty() || IsAboveMovingPlatform(wideFeet);
}

bool PlayerController::IsAboveMovingPlatform(Bounds feet) {
    if (Velocity().y >= kFastestTakeOff) return false;
    return std::ranges::any_of(BoxCast(feet, -kUp, 1, _ground), [](const engine::Hit& hit) {
        const SceneObject& object = *hit.collider->Owner();
        if (const auto platform = object.GetComponent<PhysicsItemPlatform>())
            return platform->IsMoveable() && platform->IsActive();
        return object.GetComponent<PhysicsItemPlatformV2>() && hit.distance <= 0.01f;
    });
}

void PlayerController::Jump(float power) {
    if (IsFreeMode()) return HandleOnFreeModeJump(0, 0);
    onJump();
    _rigidbody->SetVelocity(kUp * SpeedToRise(power));
}

void PlayerController::JumpOnJumpPoint(float power) {
    Jump(power);
    onJumpPointJump();
}

void PlayerController::InvokeOnStartJumping() {
    _ignoreRope = false;
    // With ground within half a height above the centre, the head is already against a ceiling and
    // no start is reported.
    if (!engine::Physics::RaycastFirst({Position(), kUp}, Height() / 2, _ground)) onStartJumping();
}

void PlayerController::TemporarilyIgnoreDrag() {
    if (!std::exchange(_ignoreDrag, true)) StartTask(IgnoreDragWhileRising());
}

Task PlayerController::IgnoreDragWhileRising() {
    while (_ignoreDrag && Velocity().y >= 0 && !_isFingerDown) co_await engine::NextStep();
    _ignoreDrag = false;
}

} // namespace Script
