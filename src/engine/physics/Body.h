#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Lets the simulation move its object, which it never turns or moves in depth. The object's position is the
/// body's: game code may set it at any time.
class Body : public Component {
public:
    /// Bits of `Locks`. The others have no effect.
    static constexpr int kLockX = 2;
    static constexpr int kLockY = 4;

    static void Describe(Type<Body>& type);

    float mass = 1;
    /// The share of its speed that it loses per second.
    float drag = 0;
    /// It falls asleep after resting for a while with less energy than this per unit of mass; at 0, never.
    float sleepThreshold = 0.005f;
    /// Draws it between its last two steps.
    bool interpolate = false;

    /// A kinematic body is moved by game code alone, and has no velocity.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    void SetUsesGravity(bool usesGravity);
    /// The axes along which the simulation does not move it.
    void SetLocks(int locks);

    Vec3 Velocity() const { return Vec3(_velocity, 0); }
    void SetVelocity(Vec3 velocity);
    /// Acts during the next step.
    void AddForce(Vec3 force);
    /// Goes there during the next step.
    void MoveTo(Vec3 position);

    /// Stops it until it is woken, moved or pushed, or something that it touches changes.
    void Sleep();
    void Wake();
    bool IsSleeping() const { return _isSleeping; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

private:
    friend class ColliderIndex;
    friend class Simulation;

    void RebindColliders();

    /// Its colliders' places in the index.
    List<int> _slots;
    Vec2 _velocity{};
    Vec2 _force{};
    std::optional<Vec3> _target;
    /// Where the last two steps left it.
    Vec3 _previousPosition{};
    Vec3 _steppedPosition{};
    /// The simulation itself is setting the position.
    bool _isBeingStepped = false;
    float _restTime = 0;
    int _locks = 0;
    bool _isKinematic = false;
    bool _usesGravity = true;
    bool _isSleeping = false;
    bool _isListed = false;
};

} // namespace engine
