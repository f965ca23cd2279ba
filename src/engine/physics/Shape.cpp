/*
 * Measures, intersects and casts turned boxes with rounded corners. A shape is a sharp core
 * widened by a radius, so Separate measures between the cores and takes the radii off at the end.
 * Its normal points from the second shape to the first, and FacingStretch uses it to find the
 * contact points on the second one's outline. CastRay cuts the ray against outline and depth in
 * one go, whereas CastShape calls Separate again and again along the way.
 */
#include "engine/physics/Shape.h"

namespace engine {

namespace {

constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

Vec2 ToLocal(const Shape& shape, Vec2 v) { return {glm::dot(v, shape.axis), glm::dot(v, shape.Across())}; }
Vec2 ToWorld(const Shape& shape, Vec2 v) { return shape.axis * v.x + shape.Across() * v.y; }

/// From the nearest point of the core to a point, which is given relative to the centre.
Vec2 FromCore(const Shape& shape, Vec2 point) {
    const Vec2 local = ToLocal(shape, point);
    // Zero for a point inside the core. With a half size of (2, 1), the local point (3, 0.5) is
    // clamped to (2, 0.5), which leaves (1, 0).
    return ToWorld(shape, local - glm::clamp(local, -shape.halfSize, shape.halfSize));
}

/// The part of a line that lies inside something, as distances along the line.
struct Span {
    float enter = -kInfinity;
    float leave = kInfinity;

    static Span Empty() { return {kInfinity, -kInfinity}; }
    bool IsEmpty() const { return enter > leave; }
    Span Within(Span other) const { return {std::max(enter, other.enter), std::min(leave, other.leave)}; }
    // Also covers a hole between the two, which is right only where the joined parts make up one
    // convex outline.
    void Join(Span other) {
        if (!other.IsEmpty()) *this = {std::min(enter, other.enter), std::max(leave, other.leave)};
    }
};

Span ThroughSlab(float origin, float direction, float half) {
    // A line parallel to the slab is inside for its whole length or not at all, and dividing by
    // its direction would blow up.
    if (std::abs(direction) < 1e-7f) return std::abs(origin) <= half ? Span() : Span::Empty();
    const float a = (-half - origin) / direction, b = (half - origin) / direction;
    return {std::min(a, b), std::max(a, b)};
}

Span ThroughBox(Vec2 origin, Vec2 direction, Vec2 half) {
    return ThroughSlab(origin.x, direction.x, half.x).Within(ThroughSlab(origin.y, direction.y, half.y));
}

Span ThroughCircle(Vec2 origin, Vec2 direction, float radius) {
    // The direction may be shorter than one, as CastRay passes the x-y part of a spatial ray.
    // Dividing by its square keeps the results in lengths of that ray: from (-3, 0) along (0.5,
    // 0), a circle of radius 1 is entered at 4 and left at 8.
    const float speedSquared = glm::dot(direction, direction);
    if (speedSquared < 1e-14f) return glm::length(origin) <= radius ? Span() : Span::Empty();
    const float nearest = -glm::dot(origin, direction) / speedSquared;
    const Vec2 miss = origin + direction * nearest;
    const float spare = radius * radius - glm::dot(miss, miss);
    if (spare < 0) return Span::Empty();
    const float half = std::sqrt(spare / speedSquared);
    return {nearest - half, nearest + half};
}

Span ThroughOutline(const Shape& shape, Vec2 origin, Vec2 direction) {
    origin = ToLocal(shape, origin - shape.center);
    direction = ToLocal(shape, direction);
    Span span = Span::Empty();
    // The outline is the union of the core widened along its x, the core widened along its y, and
    // a circle around each corner.
    span.Join(ThroughBox(origin, direction, shape.halfSize + Vec2(shape.radius, 0)));
    if (shape.radius == 0) return span;
    span.Join(ThroughBox(origin, direction, shape.halfSize + Vec2(0, shape.radius)));
    for (const Vec2& corner : kCorners)
        span.Join(ThroughCircle(origin - corner * shape.halfSize, direction, shape.radius));
    return span;
}

/// Where the core's side or corner that lies farthest in `direction` begins and ends along `tangent`.
Span FarthestFeature(const Shape& shape, Vec2 center, Vec2 direction, Vec2 tangent) {
    const Vec2 localDirection = ToLocal(shape, direction), localTangent = ToLocal(shape, tangent);
    float middle = glm::dot(center, tangent), half = 0;
    for (int i = 0; i < 2; ++i) {
        const float along = shape.halfSize[i] * localTangent[i];
        // Across this axis neither end is farther, so the whole side counts; otherwise the sign
        // picks one end. A unit direction cannot be square to both axes, so `half` is set at most
        // once.
        if (std::abs(localDirection[i]) < 1e-4f)
            half = std::abs(along);
        else
            middle += Sign(localDirection[i]) * along;
    }
    return {middle - half, middle + half};
}

} // namespace

Shape Shape::Box(const Bounds& box, float degrees) {
    const Vec3 half = glm::abs(box.extents);
    const Vec2 axis(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    return {Vec2(box.center), axis, Vec2(half), 0, box.center.z, half.z};
}

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
    const Vec3 center = (from + to) / 2.0f, half = (to - from) / 2.0f;
    const float halfLength = glm::length(Vec2(half));
    // Ends that coincide in the plane give no direction; any unit axis will do for a circle.
    const Vec2 axis = halfLength > 0 ? Vec2(half) / halfLength : Vec2(1, 0);
    return {Vec2(center), axis, {halfLength, 0}, radius, center.z, std::abs(half.z) + radius};
}

float Shape::Reach(Vec2 direction) const { return glm::dot(glm::abs(ToLocal(*this, direction)), halfSize); }

Bounds Shape::Box() const {
    return {Vec3(center, z), {Reach({1, 0}) + radius, Reach({0, 1}) + radius, halfDepth}};
}

bool Shape::SharesDepthWith(const Shape& other) const {
    // Neighbouring planes of unit depth touch, and must not meet.
    return z == other.z || std::abs(z - other.z) < halfDepth + other.halfDepth - kTouchTolerance;
}

bool Shape::Contains(Vec3 point) const {
    return std::abs(point.z - z) <= halfDepth && glm::length(FromCore(*this, Vec2(point) - center)) <= radius;
}

Separation Separate(const Shape& a, const Shape& b, Vec2 shift) {
    // Relative to b, so that the result is as exact at the far end of a level as at its start.
    const Vec2 offset = a.center - b.center + shift;
    Separation best{-kInfinity};
    for (const Vec2& axis : {b.Across(), b.axis, a.Across(), a.axis}) {
        const float along = glm::dot(offset, axis);
        // The widest gap over all side normals counts. Two upright boxes of half size 1, offset by
        // (1.5, 0.5), have gaps of -0.5 in x and -1.5 in y, so they overlap by 0.5 and part along
        // x.
        const float gap = std::abs(along) - a.Reach(axis) - b.Reach(axis);
        // On a tie the earlier axis stays, so the sides of `b` go before those of `a`.
        if (gap > best.distance) best = {gap, axis * Sign(along)};
    }

    // Cores that lie apart may be nearest at two corners, which no side's normal measures.
    if (best.distance > 0) {
        // Each corner is tried against the other core; what is measured from `a` is negated, so
        // that the vector runs from `b` to `a` in both cases.
        Vec2 nearest(kInfinity, 0);
        for (const Vec2& corner : kCorners)
            for (const Vec2& gap : {FromCore(b, offset + ToWorld(a, corner * a.halfSize)),
                                    -FromCore(a, ToWorld(b, corner * b.halfSize) - offset)})
                if (glm::dot(gap, gap) < glm::dot(nearest, nearest)) nearest = gap;
        // The margin keeps a side's exact normal when the corners merely confirm its distance.
        if (const float distance = glm::length(nearest); distance > best.distance + 1e-6f)
            best = {distance, nearest / distance};
    }
    best.distance -= a.radius + b.radius;
    return best;
}

std::array<Vec2, 2> FacingStretch(const Shape& a, const Shape& b, Vec2 normal, Vec2 shift) {
    const Vec2 tangent(-normal.y, normal.x);
    const Span own = FarthestFeature(b, {}, normal, tangent);
    // Both stretches are relative to the centre of `b`. If its side runs from -2 to 2 and that of
    // `a` from 1 to 3, clamping gives 1 and 2.
    const Span other = FarthestFeature(a, a.center - b.center + shift, -normal, tangent);
    const auto at = [&](float along) {
        return b.center +
               (normal * (b.Reach(normal) + b.radius) + tangent * Clamp(along, own.enter, own.leave));
    };
    return {at(other.enter), at(other.leave)};
}

std::optional<Impact> CastRay(const Ray& ray, float length, const Shape& target) {
    const Span outline = ThroughOutline(target, Vec2(ray.origin), Vec2(ray.direction));
    const Span depth = ThroughSlab(ray.origin.z - target.z, ray.direction.z, target.halfDepth);
    const Span inside = outline.Within(depth);
    // A negative entry means that the ray starts inside or that the target lies behind it.
    if (inside.IsEmpty() || inside.enter < 0 || inside.enter > length + kTouchTolerance) return std::nullopt;

    const Vec3 point = ray.origin + ray.direction * inside.enter;
    // The surface hit is the one crossed last: if that is the depth, the ray meets the front or
    // back face.
    if (depth.enter > outline.enter) return Impact{inside.enter, point, {0, 0, -Sign(ray.direction.z)}};
    return Impact{inside.enter, point, Vec3(Separate({.center = Vec2(point)}, target).normal, 0)};
}

std::optional<Impact> CastShape(const Shape& mover, Vec2 direction, float length, const Shape& target) {
    if (!mover.SharesDepthWith(target)) return std::nullopt;
    Separation apart = Separate(mover, target);
    if (apart.distance < -kTouchTolerance) return Impact{.normal = Vec3(-direction, 0)};

    // The distance is convex in the way travelled, so following its slope never overshoots.
    constexpr int kMaxAdvances = 24;
    float travelled = 0;
    for (int i = 0; i < kMaxAdvances; ++i) {
        // How much of the gap each unit of travel closes. Once it is not positive, going on never
        // brings the two closer.
        const float closing = -glm::dot(direction, apart.normal);
        if (closing < 1e-5f) break;
        // With a gap of 3 and a closing of 0.6, the mover can go 5 before it could touch.
        travelled += std::max(apart.distance, 0.0f) / closing;
        if (travelled > length + kTouchTolerance) break;
        // This is the gap before the advance above, so the last tiny remainder is already part of
        // the distance reported.
        if (apart.distance <= kTouchTolerance) {
            const auto [first, last] = FacingStretch(mover, target, apart.normal, direction * travelled);
            return Impact{travelled, Vec3((first + last) / 2.0f, mover.z), Vec3(apart.normal, 0)};
        }
        // Measured from the start with the whole shift, so that rounding does not pile up over the
        // advances.
        apart = Separate(mover, target, direction * travelled);
    }
    return std::nullopt;
}

} // namespace engine
