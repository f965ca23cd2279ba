/*
 * Answers ray casts, box casts and overlap tests from the run's collider index. Casts go through
 * Sweep and overlaps through Overlap; both have ForEachSeen refresh the index and visit the
 * filtered colliders near a box, put each to an exact shape test, and let InsertNearest place what
 * passes in the caller's buffer. The count returned is of the items kept, so it never exceeds the
 * buffer's size.
 */
#include "engine/base/Run.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

using Entry = ColliderIndex::Entry;

/// Farther than any level is long.
constexpr float kFarthest = 20000;
/// A cast box is this much narrower, so that a wall along which it slides is not in its way.
constexpr float kGraze = 0.001f;

// Raycast comes back in here from inside a visit, through IsInside, so Refresh and Near have to
// bear being nested.
template <class Visit>
void ForEachSeen(const Bounds& box, QueryFilter filter, Visit visit) {
    ColliderIndex& index = RunState<ColliderIndex>();
    index.Refresh();
    const bool withTriggers = filter.triggers == Triggers::Include;
    index.Near(
        box,
        [&](int slot) {
            const Entry& entry = index[slot];
            if ((filter.layers >> entry.layer & 1) && (withTriggers || !entry.collider->IsTrigger()))
                visit(entry);
        },
        filter.layers, withTriggers);
}

/// Keeps the first `count` items of the buffer sorted, dropping the farthest when it is full.
template <class T, class Distance>
void InsertNearest(std::span<T> buffer, int& count, const T& item, Distance distanceOf) {
    const auto place = std::ranges::upper_bound(buffer.first(count), distanceOf(item), {}, distanceOf);
    const auto index = place - buffer.first(count).begin();
    // Farther than all that a full buffer holds; this also covers a buffer of size zero.
    // Otherwise, with 1, 4, 6 in a full buffer of three, a 2 gets index 1, the 4 moves up over the
    // 6, and 1, 2, 4 remain.
    if (index == std::ssize(buffer)) return;
    if (count < std::ssize(buffer)) ++count;
    std::shift_right(buffer.begin() + index, buffer.begin() + count, 1);
    buffer[index] = item;
}

template <class Cast>
int Sweep(Bounds box, Vec3 travel, std::span<Hit> hits, QueryFilter filter, Cast cast) {
    box.Encapsulate({box.center + travel, box.extents});
    int count = 0;
    ForEachSeen(box, filter, [&](const Entry& entry) {
        if (const std::optional<Impact> impact = cast(entry))
            InsertNearest(hits, count, Hit{entry.collider, impact->point, impact->normal, impact->distance},
                          [](const Hit& hit) { return hit.distance; });
    });
    return count;
}

int Overlap(const Shape& shape, std::span<Ref<Collider>> found, QueryFilter filter) {
    const auto distanceOf = [&](const Ref<Collider>& collider) {
        // Ranks by the distance from the query's centre, taken as a point, to the collider's
        // outline, not to its centre.
        return Separate({.center = shape.center}, RunState<ColliderIndex>().ShapeOf(*collider)).distance;
    };
    int count = 0;
    ForEachSeen(shape.Box(), filter, [&](const Entry& entry) {
        if (shape.SharesDepthWith(entry.shape) && Separate(shape, entry.shape).distance <= kTouchTolerance)
            InsertNearest(found, count, Ref<Collider>(entry.collider), distanceOf);
    });
    return count;
}

// Looks at all layers and at triggers, whatever the query's own filter leaves out.
bool IsInside(Vec3 point, const Ref<Body>& body) {
    bool inside = false;
    ForEachSeen({point, {}}, {Layers::kAll},
                [&](const Entry& entry) { inside |= entry.body == body && entry.shape.Contains(point); });
    return inside;
}

} // namespace

int Physics::Raycast(Ray ray, float length, std::span<Hit> hits, QueryFilter filter) {
    ray.direction = Normalized(ray.direction);
    if (ray.direction == Vec3()) return 0;
    // The cap comes before the multiplication, since infinity times a zero component of the
    // direction is not a number.
    length = std::min(length, kFarthest);
    return Sweep({ray.origin, {}}, ray.direction * length, hits, filter, [&](const Entry& entry) {
        const std::optional<Impact> impact = CastRay(ray, length, entry.shape);
        // CastRay already drops a shape that holds the origin; this drops the other colliders of
        // the same body. It is asked only after a hit, as it costs another search.
        return impact && entry.body && IsInside(ray.origin, entry.body) ? std::nullopt : impact;
    });
}

std::optional<Hit> Physics::RaycastFirst(Ray ray, float length, QueryFilter filter) {
    Hit hit;
    return Raycast(ray, length, {&hit, 1}, filter) > 0 ? std::optional(hit) : std::nullopt;
}

int Physics::BoxCast(Bounds box, Vec3 direction, float length, std::span<Hit> hits, QueryFilter filter) {
    const Vec2 way = Normalized(Vec2(direction));
    length = std::min(length, kFarthest);
    Shape shape = Shape::Box(box);
    // Narrows only across the way: moving along x, half sizes of 0.5 and 0.5 become 0.5 and 0.499.
    // The lower bound keeps a flat box from turning negative.
    shape.halfSize = glm::max(shape.halfSize - kGraze * (1.0f - glm::abs(way)), 0.0f);
    return Sweep(shape.Box(), Vec3(way * length, 0), hits, filter,
                 [&](const Entry& entry) { return CastShape(shape, way, length, entry.shape); });
}

int Physics::OverlapBox(Bounds box, std::span<Ref<Collider>> found, QueryFilter filter, float degrees) {
    return Overlap(Shape::Box(box, degrees), found, filter);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter) {
    return OverlapCapsule(center, center, radius, found, filter);
}

int Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, std::span<Ref<Collider>> found,
                            QueryFilter filter) {
    return Overlap(Shape::Capsule(from, to, radius), found, filter);
}

} // namespace engine
