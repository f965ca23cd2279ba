/*
 * Moves the player left and right under direct control, with held jumps, springs and platforms
 * that turn solid underfoot. Key changes reach HandleMove, which starts, turns or stops the walk;
 * while the player walks on the ground, HandleOnFreeModeFixedUpdate calls it again at every step
 * with the latest held direction. Walking, air steering and springs all work by writing the signed
 * _speed: a walk sets it outright, ApplyAcceleration changes it gradually, and springs drive it
 * through tasks that landing or halting can end.
 */
#include "engine/base/Platform.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/PromptText.h"

namespace Script {

namespace {

/// As long as the shooter's hint, which it stands in for.
constexpr float kWalkHintSeconds = 3;

using engine::Approximately, engine::Collider, engine::Time;

float SignOf(Direction direction) {
    return direction == Direction::Right ? 1.0f : direction == Direction::Left ? -1.0f : 0.0f;
}

} // namespace

const PhysicsFreeModeSettings& PlayerController::FreeModeSettings() const {
    return *_settings->modeConfig.Cast<PhysicsFreeModeSettings>();
}

void PlayerController::SetAsFreeMode() {
    _isMove = false;
    _boxCollider->SetEnabled(false);
    // Nothing else in the level says which keys walk. A phone's pad for walking is on the screen.
    if (engine::Platform::Form() != engine::Form::Desktop) return;
    const auto keysOf = [](HotKeyActionDefine action) {
        return HotKeyModule::KeyListToUpString(HotKeyModule::GetGameHotKeyList(action));
    };
    PromptText::ShowWithKey(
        "free_walk_hint", PromptTextPosition::Up, kWalkHintSeconds,
        {"left", keysOf(HotKeyActionDefine::MoveLeft), "right", keysOf(HotKeyActionDefine::MoveRight)});
}

void PlayerController::AdjustModelRotation(Direction direction) {
    if (direction == Direction::None) return;
    const Vec3 scale = Owner()->LocalScale();
    if (const float facing = direction == Direction::Right ? 1 : -1; scale.x != facing)
        Owner()->SetLocalScale({facing, scale.y, scale.z});
    FreeModeFaceChangedEvent(direction);
}

void PlayerController::AddMoveDirection(Direction direction) {
    // Removing first keeps one entry per direction and moves a repeated press to the back, where
    // GetCurrentDirection looks.
    RemoveMoveDirection(direction);
    if (direction != Direction::None) _inputDirection.push_back(direction);
    if (IsFreeMode()) HandleMove(direction);
}

void PlayerController::HandleMove(Direction direction) {
    if (!_isStarted) return;
    if (direction == Direction::None) {
        _applyAcceleration = false;
        if (!_springMovementTask.IsRunning()) StopMove();
        return;
    }

    const float sign = SignOf(direction);
    if (_isFreeModeSliding) AdjustModelRotation(direction);
    if (!_isMove && !_isFreeModeSliding) StartWalking(direction);
    if (_isFreeModeSlidingJumping || (_isMove && !_isGrounded)) {
        _applyAcceleration = true;
        _accelerationDirection = sign;
    }
    if (!_isMove || sign == 0) return;
    if (!_isGrounded) return AdjustModelRotation(direction);

    if (_horizontalOnGroundSpringTask.IsRunning()) {
        HandleOnFreeModeLanding();
        // With the spring pushing right at 4, a left press gives -4 and brakes; a right press
        // falls through and becomes a normal walk at full speed.
        if (sign * _speed <= 0) {
            // The player brakes against the spring's push rather than turning at once.
            _applyAcceleration = true;
            _accelerationDirection = sign;
            return;
        }
        StopSpringMovement();
        _speed = FreeModeMovementSpeed();
    }
    _speed = sign * std::abs(_speed);
    AdjustModelRotation(direction);
}

void PlayerController::StartWalking(Direction direction) {
    _isMove = true;
    FreeModeMoveEvent();
    if (const float sign = SignOf(direction); sign != 0) {
        _speed = sign * FreeModeSettings().phaseOneSpeed;
        AdjustModelRotation(direction);
    }
    DiscardSpeedOne();
    // A walk begun on the ground has a first phase at its own speed; one begun in the air starts
    // from 0 and gains speed through ApplyAcceleration.
    if (_isGrounded)
        _freeModeSpeedOneRoutine = StartTask(PhaseOne());
    else
        _speed = 0;
}

Task PlayerController::PhaseOne() {
    co_await engine::Seconds(FreeModeSettings().phaseOneSpan);
    if (!_isFreeModeSliding) _speed = engine::Sign(_speed) * FreeModeMovementSpeed();
}

void PlayerController::StopMove() {
    if (!_isMove) return;
    _applyAcceleration = _isMove = false;
    DiscardSpeedOne();
    FreeModeIdleEvent();
}

void PlayerController::ApplyAcceleration() {
    if (_isFreeModeSliding && !_isFreeModeSlidingJumping) return;
    _isAccelerationApplied = true;
    const float rate = FreeModeSettings().speedChangeDelta * (_springMovementTask.IsRunning() ? 0.25f : 1);
    const float limit = FreeModeMovementSpeed();
    // With a speedChangeDelta of 12 and 120 steps a second, a step adds 0.1, or 0.025 during a
    // spring.
    _speed = engine::Clamp(_speed + _accelerationDirection * rate * Time::FixedDelta(), -limit, limit);
}

void PlayerController::HandleOnFreeModeFixedUpdate() {
    if (_isFingerDown && _allowFreeModeJump) {
        const float gravityOfAStep = std::abs(engine::Physics::Gravity().y) * Time::FixedDelta();
        // Set anew at each step while the press lasts; the added term makes up for one step of
        // gravity. A height of 3 over 0.3 s under gravity 30 gives 10 + 0.25.
        _rigidbody->SetVelocity(kUp * (gravityOfAStep + _maxJumpUpToHeight / _maxJumpUpToSpan));
        // The push ends a cell early, since the upward speed that is left carries the player
        // further.
        if (Position().y - _jumpStartY >= _maxJumpUpToHeight - 1) _allowFreeModeJump = false;
    }
    if (_isGrounded && _isMove) HandleOnFreeModeOnGround();
    // Comes after the ground handler, which clears _applyAcceleration and may set it again through
    // HandleMove when the player brakes against a spring.
    if (_applyAcceleration) ApplyAcceleration();
}

void PlayerController::HandleOnFreeModeOnGround() {
    _isFreeModeSliding = false;
    if (!_horizontalOnGroundSpringTask.IsRunning()) {
        StopSpringMovement();
        // Steering in the air may have left a partial speed; landing brings it to full walking
        // speed the way the player faces, so 2 of 6 facing left becomes -6.
        if (_isAccelerationApplied) _speed = FreeModeMovementSpeed() * Facing();
    }
    _applyAcceleration = _isAccelerationApplied = false;
    HandleMove(GetCurrentDirection());
}

void PlayerController::HandleOnFreeModeLanding() { (_isMove ? FreeModeMoveEvent : FreeModeIdleEvent)(); }

void PlayerController::HandleOnFreeModeShouldStopMove() {
    DiscardSpeedOne();
    if (!_springMovementTask.IsRunning()) return;
    _speed = 0;
    StopSpringMovement();
}

void PlayerController::HandleOnHaltInFreeMode() {
    _allowFreeModeJump = _isFreeModeSliding = _isFreeModeSlidingJumping = false;
    StopSpringMovement();
    _platformColliderBuffer.clear();
}

bool PlayerController::CheckWhetherJumpableInFreeMode() {
    // The box covers the half cell below the centre, and the cast of 0.51 extends that to 1.01.
    // The demand for a speed below 1 does not apply above a moving platform.
    const Bounds feet{Position() - kUp * 0.25f, {_capsuleColliders[0]->Radius(), 0.25f, 0.5f}};
    return (glm::dot(Velocity(), Velocity()) < 1 && !BoxCast(feet, -kUp, 0.51f, _ground).empty()) ||
           IsAboveMovingPlatform(feet);
}

void PlayerController::HandleOnFreeModeJump(float height, float span) {
    onJump();
    _maxJumpUpToHeight = Approximately(height, 0) ? FreeModeSettings().maxJumpUpToHeight : height;
    _maxJumpUpToSpan = Approximately(span, 0) ? FreeModeSettings().maxJumpUpToSpan : span;
    _allowFreeModeJump = true;
    _jumpStartY = Position().y;
    if (std::exchange(_isFreeModeSliding, false)) _speed = FreeModeMovementSpeed() * Facing();
    DiscardSpeedOne();
}

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsFreeMode() || !_allowFreeModeJump || !_isFingerDown) return;
    if ((_ground.layers >> collision.collider->Owner()->Layer() & 1) == 0) return;
    const float top = Position().y + Height() / 2;
    // A contact within 0.2 of the capsule's top is a bumped head; without this, the next step
    // would set the upward speed again.
    if (std::ranges::any_of(collision.points, [=](Vec3 point) { return std::abs(point.y - top) < 0.2f; }))
        StopFreeModeJump();
}

void PlayerController::FreeModeBounce(float dist) { _rigidbody->SetVelocity(kUp * SpeedToRise(dist)); }

void PlayerController::DisallowFreeModeJumpInSeconds(float seconds) {
    if (!_disallowJumpInSecondsTask.IsRunning())
        _disallowJumpInSecondsTask = StartTask(CloseJumpWindow(seconds));
}

Task PlayerController::CloseJumpWindow(float seconds) {
    co_await engine::Seconds(seconds);
    // A press still held keeps its jump; only one already released loses the window.
    if (!_isFingerDown) StopFreeModeJump();
}

void PlayerController::CheckCollisionWithPlatformInFreeMode() {
    if (_isFreeModeSliding) return;
    // Looks one step ahead, so that a platform can turn solid before a falling player reaches it.
    const Vec3 next = Position() + Velocity() * Time::FixedDelta();
    const Colliders underfoot = OverlapBox({next - kUp * 0.75f, {0.5f, 0.25f, 0.5f}}, _ground);
    for (const Ref<Collider>& collider : underfoot) {
        if (Velocity().y > 0 || !IsPlatform(*collider)) continue;
        collider->SetTrigger(false);
        if (!_platformColliderBuffer.Contains(collider)) _platformColliderBuffer.push_back(collider);
    }
    std::erase_if(_platformColliderBuffer, [&](const Ref<Collider>& platform) {
        // One already solid stays solid while it is underfoot, even if the player is now rising.
        if (std::ranges::count(underfoot, platform) > 0) return false;
        if (platform) platform->SetTrigger(true);
        return true;
    });
}

void PlayerController::InvokeSpringMovementInFreeMode(Vec3 direction, bool isHorizontalSpring) {
    if (_springMovementTask.IsRunning()) return;
    if (_isGrounded && isHorizontalSpring)
        _horizontalOnGroundSpringTask = StartTask(SlowDownOnGround(direction.x));
    _springMovementTask = StartTask(SpringMovement(direction.x));
}

void PlayerController::StopSpringMovement() {
    _springMovementTask.Stop();
    _horizontalOnGroundSpringTask.Stop();
}

Task PlayerController::SlowDownOnGround(float direction) {
    for (;;) {
        // With a direction of 1 the push fades from full speed to 0 in about a second.
        _speed -= direction * FreeModeMovementSpeed() * Time::FixedDelta();
        co_await engine::NextStep();
    }
}

Task PlayerController::SpringMovement(float direction) {
    _applyAcceleration = false;
    _isMove = true;
    _speed = FreeModeMovementSpeed() * direction;
    // Runs until braking or steering has reversed the speed. With a direction of 0 the product
    // stays 0, and the task ends only from outside, as on landing.
    do co_await engine::NextFrame();
    while (_speed * direction >= 0);
    StopSpringMovement();
}

} // namespace Script
