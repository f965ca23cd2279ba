/*
 * Runs the player's physics step: it measures movement, detects falls, handles ropes and springs,
 * opens doors, breaks stones, settles the player on the ground and finally runs forward. OnStep
 * fixes the order, and several stages end the step early. The stages share flags such as
 * _isSliding, _isFalling and _isGrounded, so a stage sees what the earlier ones changed. Running
 * and sliding set the position directly, while jumps, falls and flight act through the rigidbody's
 * velocity.
 */
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemBreakableStone.h"
#include "physics/items/PhysicsItemDestructibleWoodenbox.h"
#include "physics/items/PhysicsItemOnewayDoor.h"
#include "physics/items/PhysicsItemPlatform.h"
#include "physics/items/PhysicsItemPlatformV2.h"
#include "physics/items/PhysicsItemSpring.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {

using engine::Approximately, engine::Collider, engine::Hit, engine::kInfinity, engine::Time;

/// Doors and ground further off than this are not looked at.
constexpr float kProbeReach = 1.5f;
/// Feet this close to the ground are on it.
constexpr float kGroundTolerance = 0.002f;

// A null collider gives a null item, so callers need to test only the result.
template <class T>
Ref<T> ItemOf(const Ref<Collider>& collider) {
    return collider ? collider->Owner()->GetComponent<T>() : nullptr;
}

} // namespace

void PlayerController::OnStep() {
    if (!_isStarted) return;
    // This comes before the pause check, so the free mode update also runs while paused.
    if (IsFreeMode()) HandleOnFreeModeFixedUpdate();
    if (_isPaused) return;

    _blinkQueue.Reach(Position().x);
    MeasureVelocity();
    if (IsShooterMode()) return RaycastAgainstBreakableStone();

    // StartFalling forgets the last rope, so falls must be detected before CatchRope compares
    // against it.
    DetectFall();
    if (!_isSliding && !_ignoreRope) CatchRope();
    if (_isSliding && (!IsFreeMode() || GetCurrentDirection() != Direction::None)) Slide();
    if (BounceOnSprings()) return;

    IsParkour() ? SolidifyPlatformsBelow() : CheckCollisionWithPlatformInFreeMode();
    if (std::abs(Velocity().y) > 0.02f) OpenDoorsAboveOrBelow();
    if (Velocity().y > 0) RaycastAgainstBreakableStone();
    if (SettleOnGround()) return;

    if (_shouldApplyForce && !_isSliding) _rigidbody->AddForce(kUp * _settings->force);
    LimitSpeed();
    if (_isMove) RunForward();
}

void PlayerController::MeasureVelocity() {
    // The rigidbody's velocity does not include movement made by setting the position, so the real
    // speed comes from the distance covered since the last step.
    _currentVelocity = (Position() - _previousPosition) / Time::FixedDelta();
    _previousPosition = Position();
}

void PlayerController::DetectFall() {
    if (Velocity().y > 0) _fallingStart.reset();
    if (Velocity().y >= 0) return;

    // Only the first downward step records the height, so ReportMoving can later measure the whole
    // drop.
    if (!_isSliding && !_fallingStart) _fallingStart = Position().y;
    if (_isFalling || _isGrounded) return;
    // Riding a platform down is no fall.
    const Hits below = Raycast(Position(), -kUp, 0.75f * Height(), _ground);
    if (!below.empty() && IsPlatform(*below.front().collider)) return;
    if (!IsFreeMode() || _currentVelocity.y < 0) StartFalling();
}

void PlayerController::StartFalling() {
    _currentRopeCollider = nullptr;
    _isFalling = true;
    onStartFalling();
}

// Looks for ordinary springs at the feet first, and for inverse ones around the body only if none
// of those bounced the player. The result is true only if a bounce ended a slide, which makes
// OnStep stop there.
bool PlayerController::BounceOnSprings() {
    bool bounced = false;
    const Vec3 position = Position();
    for (const Ref<Collider>& collider : OverlapCapsule(position - kUp * 0.5f, 0, 0.5f, _springs)) {
        const auto spring = ItemOf<PhysicsItemSpring>(collider);
        if (!spring || spring->physicsSpringSettings->isInverse) continue;
        ResetAttackingStayOnAirState();
        const bool wasSliding = _isSliding;
        if (wasSliding) EndSlide();
        spring->Bounce(*this);
        if (wasSliding) return true;
        bounced = true;
    }
    if (bounced) return false;

    for (const Ref<Collider>& collider : OverlapCapsule(position, 0.5f, 0.5f, _springs)) {
        const auto spring = ItemOf<PhysicsItemSpring>(collider);
        if (!spring || !spring->IsInverse()) continue;
        ResetAttackingStayOnAirState();
        const bool wasSliding = _isSliding;
        if (wasSliding) {
            EndSlide();
            _ignoreRope = true;
            // An older task would measure from its own starting point and could clear _ignoreRope
            // too early, so it is stopped before the new one starts.
            _ignoreRopeTask.Stop();
            _ignoreRopeTask = StartTask(IgnoreRopeUntilMoved(position));
        }
        spring->Bounce(*this);
        if (wasSliding) return true;
    }
    return false;
}

void PlayerController::SolidifyPlatformsBelow() {
    // Platforms stay as they are while the player rises, which lets one that is still a trigger be
    // passed from below. The box then covers 0.75 to 1.75 below the centre, behind it in x.
    if (Velocity().y >= 0.1f) return;
    const Bounds underHeel{Position() + Vec3(-0.225f, -1.25f, 0), {0.225f, 0.5f, 0.25f}};
    for (const Ref<Collider>& collider : OverlapBox(underHeel, _ground)) collider->SetTrigger(false);
}

void PlayerController::OpenDoorsAboveOrBelow() {
    // A box centred on the middle of the step and widened by half of it covers the whole path. At
    // -10 per second and steps of 0.02 s, halfStep.y is -0.1, and the box spans from 0.95 below
    // the position to 0.75 above it.
    const Vec3 halfStep = Velocity() * Time::FixedDelta() * 0.5f;
    const bool rising = halfStep.y > 0;
    const Bounds swept{Position() + halfStep, glm::abs(halfStep) + Vec3(0.25f, 0.75f, 0.25f)};
    for (const Hit& hit : BoxCast(swept, rising ? kUp : -kUp, kProbeReach, _ground))
        if (hit.distance < kProbeReach)
            TryOpenDoor(*hit.collider, rising ? Direction4x::UP : Direction4x::DOWN);
}

void PlayerController::RaycastAgainstBreakableStone() {
    const Vec3 next = Position() + Velocity() * Time::FixedDelta();
    for (const Ref<Collider>& collider : OverlapCapsule(next, Height() / 4, 0.5f, _ground)) {
        const auto stone = ItemOf<PhysicsItemBreakableStone>(collider);
        if (!stone || (Elevation(*stone->Owner(), *Owner()) <= -kDiagonal && !IsShooterMode())) continue;
        // The collider goes before the player arrives, so the stone cannot stop the body.
        // BreakThrough applies the slowdown one step later.
        stone->boxCollider->SetEnabled(false);
        StartTask(BreakThrough(stone));
    }
}

Task PlayerController::BreakThrough(Ref<PhysicsItemBreakableStone> stone) {
    co_await engine::NextStep();
    // The stone may have been destroyed during the wait.
    if (!stone) co_return;
    _rigidbody->SetVelocity(Velocity() * stone->SlowdownRate());
    stone->Destruct();
}

// Returns true only when landing has ended a slide. The box collider is enabled just while the
// player is grounded.
bool PlayerController::SettleOnGround() {
    const bool grounded = Velocity().y < 0.5f && FindGround();
    _boxCollider->SetEnabled(grounded);
    if (!grounded) return _isGrounded = false;

    if (!_isGrounded) SetGrounded();
    if (!_isSliding) return false;
    EndSlide();
    return true;
}

bool PlayerController::FindGround() {
    const Vec3 position = Position();
    const float halfHeight = Height() / 2;
    const float halfWidth = IsFreeMode() ? 1.01f * _capsuleColliders[0]->Radius() : 0.5f;
    const float nextY = position.y + Velocity().y * Time::FixedDelta();

    for (const Hit& hit : BoxCast({position, {halfWidth, 0.5f, 0.5f}}, -kUp, kProbeReach, _ground)) {
        // A door that opens downwards is opened and passed over, so the player drops through
        // instead of standing on it.
        if (hit.distance >= kProbeReach || TryOpenDoor(*hit.collider, Direction4x::DOWN)) continue;
        // This is the centre's height when standing on the hit. With ground at 3 and height 1 it
        // is 3.5, so a nextY of 3.501 is on the ground and 3.51 is not.
        const float standingY = hit.point.y + halfHeight;
        if (_isJump || nextY >= standingY + kGroundTolerance) continue;

        const bool advancing = !Approximately(_currentVelocity.x, 0);
        if (!advancing && !IsFreeMode()) {
            // Against a wall the box also meets ledges beside the player, so only what is straight below
            // counts.
            const std::optional<Hit> below = engine::Physics::RaycastFirst({position, -kUp}, halfHeight);
            if (!below) continue;
            if (Velocity().y < 0 && !_isFlying) SetY(below->point.y + halfHeight);
        } else if (!advancing || !_isFlying) {
            // Without clearing the velocity, the fall would go on pushing the body into the ground
            // after it is placed.
            _rigidbody->SetVelocity({});
            SetY(standingY);
        }
        return true;
    }
    return false;
}

void PlayerController::SetGrounded() {
    _isGrounded = true;
    if (IsFreeMode()) HandleOnFreeModeOnGround();
    if (IsParkour()) _isMove = true;
    // The landing events depend on _isFalling, so it may be cleared only after this test.
    if (_isFalling) {
        onLanding();
        if (IsFreeMode()) HandleOnFreeModeLanding();
    }
    _ignoreRope = _isIdle = _isFalling = _allowSlideEndingJump = false;
    ReportMoving();
}

void PlayerController::ReportMoving() {
    // A fall from 7.4 to 4 is reported as 3. The start is then reset so that the next report does
    // not count the same drop again.
    onStartMoving(engine::RoundToInt(_fallingStart.value_or(0) - Position().y));
    _fallingStart.reset();
}

void PlayerController::LimitSpeed() {
    const auto capAt = [this](float speed) {
        // The limit is tested on the vertical speed alone, but the whole velocity is scaled down,
        // which keeps its direction.
        if (std::abs(Velocity().y) > speed) _rigidbody->SetVelocity(engine::Normalized(Velocity()) * speed);
    };
    if (!_isFlying) {
        if (Velocity().y < 0) capAt(_settings->maxSpeed);
        return;
    }

    // With a drag of 0.5 and steps of 0.02 s, each step keeps 0.99 of the velocity.
    if (!_ignoreDrag) _rigidbody->SetVelocity(Velocity() * (1 - Time::FixedDelta() * _settings->drag));
    if (Velocity().y < 0)
        capAt(_settings->flyMaxDownSpeed);
    else if (!_ignoreDrag)
        capAt(_settings->flyMaxUpSpeed);
    const float rate = _settings->rotationRate;
    // The bounds are in order for a negative rate. With rate -3, up speed 10 and down speed -8
    // they are -30 and 24; rising at 2 gives -6, which lifts the nose.
    TiltModel(engine::Clamp(Velocity().y * rate, _settings->flyMaxUpSpeed * rate,
                            std::abs(_settings->flyMaxDownSpeed * rate)));
}

void PlayerController::TiltModel(float degrees) {
    // A positive tilt dips the nose, which points along x.
    if (_body) _body->SetLocalEuler({0, 0, -degrees});
}

void PlayerController::RunForward() {
    const float height = Height();
    const Vec3 ahead{IsFreeMode() && _speed <= 0 ? -1 : 1, 0, 0};

    bool stops = false;
    // This capsule covers almost the full height, so breakable items are triggered at head and
    // foot level too. Outside free mode, the one that stops the player below reaches only 0.375 of
    // the height up and down, so low edges do not block the run.
    const Colliders touched =
        OverlapCapsule(Position() + ahead * 0.49f, 0.249f * height, height / 4, _obstacles);
    CheckBreakableStone(touched, stops);
    CheckDestructibleWoodenbox(touched, stops);

    const Colliders inTheWay =
        IsFreeMode() ? OverlapCapsule(Position() + ahead * 0.19f, 0.249f * height, 0.4f, _obstacles)
                     : OverlapCapsule(Position() + ahead * 0.49f, 0.125f * height, height / 4, _obstacles);
    for (const Ref<Collider>& collider : inTheWay) {
        if (TryOpenDoor(*collider, _speed > 0 ? Direction4x::RIGHT : Direction4x::LEFT)) continue;
        // The exchange reports idling once per stop, however many steps the obstacle holds the
        // player.
        if (!std::exchange(_isIdle, true)) onStartIdle();
        if (IsFreeMode()) HandleOnFreeModeShouldStopMove();
        return;
    }

    if (std::exchange(_isIdle, false) && _isGrounded) ReportMoving();
    // Far into a level every stride is rounded the same way, which would take the runner off the music.
    const Vec3 from = Position();
    // If a stride of 0.1 moves the stored position by only 0.099, the missing 0.001 is added to
    // the next one.
    const float stride = _speed * Time::FixedDelta() * _speedRate + _strideRemainder;
    Owner()->SetPosition(from + Vec3(stride, 0, 0));
    _strideRemainder = stride - (Position().x - from.x);
    if (_isChasingCamera) ChaseCamera();
}

// The caller sets stops beforehand, and items here may override it: a blockable stone sets it, one
// with no block span clears it. Slide checks boxes first, so a blockable stone has the last word
// over a box.
void PlayerController::CheckBreakableStone(Colliders found, bool& stops) {
    for (const Ref<Collider>& collider : found) {
        const auto stone = ItemOf<PhysicsItemBreakableStone>(collider);
        if (!stone) continue;
        if (stone->IsBlockable()) {
            stops = true;
            continue;
        }
        if (Approximately(stone->BlockSpan(), 0)) stops = false;
        stone->ScheduleToDestruct();
    }
}

void PlayerController::CheckDestructibleWoodenbox(Colliders found, bool& stops) {
    for (const Ref<Collider>& collider : found) {
        const auto box = ItemOf<PhysicsItemDestructibleWoodenbox>(collider);
        if (!box) continue;
        if (Approximately(box->BlockSpan(), 0)) stops = false;
        box->ScheduleToDestruct();
    }
}

// Opens the door as a side effect; true tells the caller not to treat this collider as ground or
// an obstacle.
bool PlayerController::TryOpenDoor(const Collider& collider, Direction4x way) {
    const auto door = collider.Owner()->GetComponent<PhysicsItemOnewayDoor>();
    if (!door || !door->canPassDoor(way)) return false;
    door->open();
    return true;
}

bool PlayerController::IsPlatform(const Collider& collider) {
    return collider.Owner()->GetComponent<PhysicsItemPlatform>() ||
           collider.Owner()->GetComponent<PhysicsItemPlatformV2>();
}

} // namespace Script
