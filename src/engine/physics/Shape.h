#pragma once

#include "engine/base/Math.h"

#include <array>
#include <optional>

namespace engine {

/// Distances below this are rounding errors.
inline constexpr float kTouchTolerance = 1e-4f;

/// A turned box with rounded corners, in the x-y plane. Boxes, capsules, circles and points are all this.
struct Shape {
    Vec2 center{};
    /// The unit direction of its own x.
    Vec2 axis{1, 0};
    /// Of the core, which the radius surrounds.
    Vec2 halfSize{};
    float radius = 0;
    float z = 0;
    float halfDepth = 0;

    static Shape Box(const Bounds& box, float degrees = 0);
    static Shape Capsule(Vec3 from, Vec3 to, float radius);

    Vec2 Across() const { return {-axis.y, axis.x}; }
    /// How far the core reaches from the centre along a unit direction.
    float Reach(Vec2 direction) const;
    Bounds Box() const;
    bool SharesDepthWith(const Shape& other) const;
    bool Contains(Vec3 point) const;
};

/// How two shapes lie to each other in the plane.
struct Separation {
    /// Negative when they overlap.
    float distance = 0;
    /// The way in which the first gets clear of the second soonest.
    Vec2 normal{};
};

/// With `a` moved by `shift`.
Separation Separate(const Shape& a, const Shape& b, Vec2 shift = {});
/// The ends of the stretch of `b`'s outline that faces `a`; the same point twice for a corner or a curve.
std::array<Vec2, 2> FacingStretch(const Shape& a, const Shape& b, Vec2 normal, Vec2 shift = {});

struct Impact {
    float distance = 0;
    Vec3 point{};
    Vec3 normal{};
};

/// Directions have unit length. Nothing for a ray that starts inside.
std::optional<Impact> CastRay(const Ray& ray, float length, const Shape& target);
std::optional<Impact> CastShape(const Shape& mover, Vec2 direction, float length, const Shape& target);

} // namespace engine
