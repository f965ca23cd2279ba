/*
 * Holds the settings and pending input of a body, and wakes it when a setter changes what could
 * move it. Waking clears the rest time and enlists the body with `Simulation`. Velocity and force
 * are kept in the plane: their z must be finite too, but is then dropped. When the body is
 * enabled, disabled or switched to or from kinematic, its colliders are bound again.
 */
#include "engine/physics/Body.h"

#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"

namespace engine {

namespace {
// One test does for all three, as an infinity or NaN in any of them carries into the sum.
bool IsFinite(Vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }
} // namespace

void Body::Describe(Type<Body>& type) {
    type.Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("sleepThreshold", &Body::sleepThreshold)
        .Field("interpolate", &Body::interpolate)
        .Field("kinematic", &Body::_isKinematic)
        .Field("usesGravity", &Body::_usesGravity)
        .Field("locks", &Body::_locks);
}

void Body::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    _velocity = _force = {};
    RebindColliders();
    Wake();
}

void Body::SetUsesGravity(bool usesGravity) {
    if (std::exchange(_usesGravity, usesGravity) != usesGravity) Wake();
}

void Body::SetLocks(int locks) {
    if (std::exchange(_locks, locks) != locks) Wake();
}

void Body::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) Fail("the velocity given to \"{}\" is not finite", Owner()->Name());
    if (_isKinematic) return;
    _velocity = Vec2(velocity);
    // Setting a velocity of zero does not disturb a body that is asleep.
    if (_velocity != Vec2()) Wake();
}

void Body::AddForce(Vec3 force) {
    if (!IsFinite(force)) Fail("the force on \"{}\" is not finite", Owner()->Name());
    if (_isKinematic) return;
    _force += Vec2(force);
    Wake();
}

void Body::MoveTo(Vec3 position) {
    _target = position;
    Wake();
}

void Body::Sleep() { _isSleeping = true; }

void Body::Wake() {
    _isSleeping = false;
    _restTime = 0;
    // A disabled body is not enlisted; `OnEnabled` wakes it again and makes up for that.
    if (IsActiveAndEnabled()) RunState<Simulation>().Enlist(*this);
}

void Body::OnEnabled() {
    RebindColliders();
    Wake();
}

void Body::OnDisabled() {
    _target.reset();
    RebindColliders();
}

void Body::OnMoved() {
    // Waking here would reset the rest time with each step, and the body would never fall asleep.
    if (_isBeingStepped) return;
    if (!_isKinematic || interpolate) Wake();
    // A move between steps is drawn at once.
    if (interpolate && !Time::InStep()) {
        // Both positions shift alike, so the move is not smeared over a step: with steps at 1 and
        // 3, a move to 10 makes them 8 and 10.
        const Vec3 position = Owner()->Position();
        _previousPosition += position - std::exchange(_steppedPosition, position);
    }
}

void Body::RebindColliders() {
    Owner()->Visit(Among::All, [](SceneObject& object) {
        for (Component* component : object.Components())
            if (auto* collider = dynamic_cast<Collider*>(component)) collider->Rebind();
    });
}

} // namespace engine
