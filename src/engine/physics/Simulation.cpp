#include "engine/physics/Simulation.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/physics/ColliderIndex.h"

namespace engine {

namespace {
/// A fast body moves in strides short enough not to pass through a cell.
constexpr float kLongestStride = 0.25f;
constexpr int kMaxStrides = 64;
constexpr int kMaxPushes = 8;
constexpr float kNegligible = 1e-5f;
/// A push this nearly across the free axes is left to the game, which moves the body along the locked one.
constexpr float kLeastLeverage = 0.1f;
constexpr float kSecondsToFallAsleep = 0.4f;
/// A longer move within one step is a jump to another place, and is not drawn on its way there.
constexpr float kLongestDrawnMove = 2;
} // namespace

struct Simulation::Overlap {
    float depth = kNegligible;
    /// Zero if there is no overlap.
    Vec2 normal{};
    Vec2 otherVelocity{};
    float friction = 0;
};

Simulation::Simulation() { _awake.reserve(256); }

void Simulation::Enlist(Body& body) {
    if (std::exchange(body._isListed, true)) return;
    body._previousPosition = body._steppedPosition = body.Owner()->Position();
    _awake.emplace_back(&body);
}

void Simulation::Step(float seconds) {
    // By index: moving a body wakes those below it in the hierarchy.
    const auto forEachAwake = [this](auto work) {
        for (std::size_t i = 0; i < _awake.size(); ++i)
            if (Body* body = _awake[i].Get(); body && body->IsActiveAndEnabled() && !body->_isSleeping)
                Guarded("Physics", [&] { work(*body); });
    };
    forEachAwake([](Body& body) {
        if (const auto target = std::exchange(body._target, std::nullopt)) Place(body, *target);
    });
    forEachAwake([&](Body& body) {
        if (!body._isKinematic) Advance(body, seconds);
    });
    std::erase_if(_awake, [](const Ref<Body>& body) { return !body || !FinishStep(*body); });
}

void Simulation::Advance(Body& body, float seconds) {
    ColliderIndex& index = RunState<ColliderIndex>();
    index.Refresh();
    for (const int slot : body._slots) index.MarkDue(slot);

    const Vec2 freeAxes(!(body._locks & Body::kLockX), !(body._locks & Body::kLockY));
    const Vec2 push = std::exchange(body._force, {}) / std::max(body.mass, kNegligible);
    body._velocity += (push + (body._usesGravity ? Vec2(gravity) : Vec2())) * seconds;
    body._velocity *= freeAxes * Clamp01(1 - body.drag * seconds);

    const int strides =
        Clamp(CeilToInt(glm::length(body._velocity) * seconds / kLongestStride), 1, kMaxStrides);
    Vec2 shift{};
    bool wasPushed = false;
    for (int i = 0; i < strides; ++i) {
        shift += body._velocity * (seconds / static_cast<float>(strides));
        wasPushed |= PushOut(body, shift, freeAxes);
    }
    // What is left of sinking in and being pushed back is rounding, which must not add up.
    if (wasPushed) shift *= Vec2(glm::greaterThan(glm::abs(shift), Vec2(kNegligible)));
    if (shift != Vec2()) Place(body, body.Owner()->Position() + Vec3(shift, 0));

    const bool rests = glm::dot(body._velocity, body._velocity) / 2 < body.sleepThreshold;
    body._restTime = rests ? body._restTime + seconds : 0;
    if (body._restTime > kSecondsToFallAsleep) {
        body._velocity = {};
        body.Sleep();
    }
}

bool Simulation::PushOut(Body& body, Vec2& shift, Vec2 freeAxes) {
    for (int pushes = 0; pushes < kMaxPushes; ++pushes) {
        const Overlap overlap = DeepestOverlap(body, shift, freeAxes);
        if (overlap.normal == Vec2()) return pushes > 0;

        const float leverage = glm::length(overlap.normal * freeAxes);
        const Vec2 way = overlap.normal * freeAxes / leverage;
        // A slanted push is underestimated and repeated, as it would overshoot on a curve.
        shift += way * (overlap.depth / std::max(leverage, 0.5f));

        const float approach = -glm::dot(body._velocity - overlap.otherVelocity, way);
        if (approach <= 0) continue;
        const Vec2 tangent = Vec2(-way.y, way.x) * freeAxes;
        const float sliding = MoveTowards(glm::dot(body._velocity, tangent), 0, overlap.friction * approach);
        body._velocity = way * glm::dot(overlap.otherVelocity, way) + tangent * sliding;
    }
    return true;
}

Simulation::Overlap Simulation::DeepestOverlap(const Body& body, Vec2 shift, Vec2 freeAxes) {
    ColliderIndex& index = RunState<ColliderIndex>();
    Overlap deepest;
    if (freeAxes == Vec2()) return deepest;
    for (const int slot : body._slots) {
        const ColliderIndex::Entry& own = index[slot];
        if (own.collider->IsTrigger()) continue;
        Bounds box = own.shape.Box();
        box.center += Vec3(shift, 0);
        const auto pushAgainst = [&](int otherSlot) {
            const ColliderIndex::Entry& other = index[otherSlot];
            if (other.collider->IsTrigger() || !ColliderIndex::CanMeet(own, other)) return;
            const auto [distance, normal] = Separate(own.shape, other.shape, shift);
            if (-distance <= deepest.depth || glm::length(normal * freeAxes) < kLeastLeverage) return;
            // Only a body that gives way lends its speed: none is ever thrown.
            const bool givesWay =
                other.body && !other.body->_isSleeping && glm::dot(other.body->_velocity, normal) < 0;
            deepest = {-distance, normal, givesWay ? other.body->_velocity : Vec2(),
                       std::min(own.collider->friction, other.collider->friction)};
        };
        index.Near(box, pushAgainst, Layers::kAll, false);
    }
    return deepest;
}

void Simulation::Place(Body& body, Vec3 position) {
    body._isBeingStepped = true;
    Guarded("Physics", [&] { body.Owner()->SetPosition(position); });
    body._isBeingStepped = false;
}

bool Simulation::FinishStep(Body& body) {
    body._previousPosition = std::exchange(body._steppedPosition, body.Owner()->Position());
    body._isListed =
        body.IsActiveAndEnabled() && !body._isSleeping && (!body._isKinematic || body.interpolate);
    if (!body._isListed && body.interpolate) body.Owner()->SetDrawOffset({});
    return body._isListed;
}

void Simulation::Interpolate() {
    for (const Ref<Body>& body : _awake) {
        if (!body || !body->interpolate) continue;
        const Vec3 back = body->_previousPosition - body->_steppedPosition;
        body->Owner()->SetDrawOffset(glm::length(back) < kLongestDrawnMove ? back * (1 - Time::StepFraction())
                                                                           : Vec3());
    }
}

} // namespace engine
