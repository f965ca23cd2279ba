/*
 * Catches ropes and carries the player along them. CatchRope probes upwards and passes a hit to
 * StartSlide, which chooses the rope and segment, derives the direction and hangs the player below
 * the rope. Slide then sets the position itself step by step, until the rope's end or solid ground
 * leads to EndSlide. _currentRopeCollider keeps the same piece from being caught again until
 * StartFalling clears it.
 */
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemRope.h"
#include "physics/player/PlayerController.h"

namespace Script {

using engine::Hit, engine::Time;

void PlayerController::CatchRope() {
    const Vec3 position = Position();
    const Vec3 step = _currentVelocity * Time::FixedDelta();
    const Hits above = _isGrounded ? Raycast(position, kUp, 1.333f, _ropes)
                                   : Raycast(position + kUp * 0.5f, kUp, glm::length(step) + 0.6f, _ropes);
    if (above.empty() || above.front().collider == _currentRopeCollider) return;

    const Hit& hit = above.front();
    // In the air, a rising head must pass the rope within this step, and a sinking one must end at
    // or below it. With the centre at 2, height 1 and a rise of 0.1, nextTop is 2.6: a rope at
    // 2.55 is caught, one at 2.8 is not yet.
    const float nextTop = position.y + step.y + Height() / 2;
    const bool caught = _isGrounded ? hit.distance > 1 && hit.distance < 1.333f
                                    : engine::Approximately(nextTop, hit.point.y) ||
                                          (Velocity().y > 0) == (nextTop > hit.point.y);
    if (!caught) return;
    _currentRopeCollider = hit.collider;
    StartSlide(hit);
}

void PlayerController::StartSlide(Hit hit) {
    const SceneObject& piece = *hit.collider->Owner();
    // Working in the piece's own space finds the lower face of a tilted rope too.
    Vec3 underside = piece.InverseTransformPoint(hit.point);
    underside.y = -hit.collider.Cast<engine::BoxCollider>()->Size().y / 2;
    underside = piece.TransformPoint(underside);

    _currentRope = piece.Parent()->GetComponent<PhysicsItemRope>();
    const Vec3 toEnd = _currentRope->end->Position() - Position();
    if (IsParkour() && glm::dot(toEnd, toEnd) < 0.5f) return;

    _currentSegment = _currentRope->isConnectedRope ? piece.GetComponent<PhysicsItemRopeSegment>() : nullptr;
    const Vec3 along = _currentSegment ? _currentSegment->endPoint - _currentSegment->startPoint
                                       : _currentRope->end->Position() - _currentRope->start->Position();
    // Slide divides by the x part of the direction, so a vertical rope must be refused here.
    if (engine::Approximately(along.x, 0)) return;
    _slideDirection = engine::Normalized(along);

    _rigidbody->SetLocks(kSlidingRigidbodyConstraints);
    _isFalling = _isMove = false;
    _isSliding = true;
    _fallingStart.reset();
    StopHoverJump();
    onStartSlide();
    SetY(underside.y - Height() / 2);

    if (IsFreeMode()) {
        _isFreeModeSliding = true;
        _isFreeModeSlidingJumping = false;
        _speed = FreeModeMovementSpeed();
        StopSpringMovement();
    }
    ResetBodyLocalPosition();
}

void PlayerController::Slide() {
    if (!_currentRope) return EndSlide();

    // Whatever the slope, a step advances as far along x as running would.
    const float facing = Facing();
    // With direction (0.8, -0.6), facing 1 and a running stride of 0.1, the factor is 0.125 and
    // the step (0.1, -0.075).
    const Vec2 step =
        Vec2(_slideDirection) * (_speed * Time::FixedDelta() * _speedRate / _slideDirection.x * facing);
    const Vec3 next = Position() + Vec3(step, 0);

    if (_currentSegment && next.x > _currentSegment->endPoint.x)
        if (const auto following = _currentRope->FindNextSegment(_currentSegment->Owner())) {
            _currentSegment = following;
            _slideDirection = engine::Normalized(following->endPoint - following->startPoint);
        }

    const Colliders inTheWay = OverlapBox({next + Vec3(0.1f * facing, 0, 0), {0.5f, 0.8f, 0.5f}}, _obstacles);
    bool stops = !inTheWay.empty();
    CheckDestructibleWoodenbox(inTheWay, stops);
    CheckBreakableStone(inTheWay, stops);
    if (stops) return;

    // Multiplying by the facing makes this positive beyond either end: facing -1, with the start
    // at 10 and next at 9.8, gives 0.2.
    const float pastEnd =
        (next.x - (facing > 0 ? _currentRope->end : _currentRope->start)->Position().x) * facing;
    if (pastEnd > 0) {
        if (!_isFalling) StartFalling();
        if (!OverlapCapsule(next + kUp * 0.5f, 0, 0.5f, _solidGround).empty()) return EndSlide();
    }
    if (pastEnd > _settings->slideEndingOffset) {
        EndSlide();
        _allowSlideEndingJump = true;
        CallLater({this, &PlayerController::ResetSlideEndingJumpStatus},
                  _settings->spanOfAllowingSlideEndingJump);
        return;
    }
    Owner()->SetPosition(next);
    ResetBodyLocalPosition();
}

void PlayerController::EndSlide() {
    _isFreeModeSliding = false;
    if (!_isSliding) return;
    Owner()->SetRotation({1, 0, 0, 0});
    ResetAttackingStayOnAirState();
    _isSliding = false;
    _isMove = true;
    if (IsFreeMode()) {
        // RunForward reads the free mode direction from the sign of _speed, so the facing goes
        // back in.
        _speed = FreeModeMovementSpeed() * Facing();
        HandleOnFreeModeLanding();
    }
    onEndSlide();
}

Task PlayerController::IgnoreRopeUntilMoved(Vec3 start) {
    do co_await engine::NextStep();
    while (glm::distance(Position(), start) <= 1);
    _ignoreRope = false;
}

} // namespace Script
