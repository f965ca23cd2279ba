#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <span>

namespace engine {

class Collider;

/// Where a ray or a moving box meets a collider.
struct Hit {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// A solid contact, as one of its two sides sees it.
struct Collision {
    /// The other side.
    Ref<Collider> collider;
    /// Points away from the other side.
    Vec3 normal{};
    /// Valid during the hook only; empty when the contact ends.
    std::span<const Vec3> points;
};

} // namespace engine
