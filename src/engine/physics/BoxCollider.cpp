/*
 * Works out the box's outline in the world from its size and its object's matrix. A new size only
 * marks the shape as out of date.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

namespace {

/// A box turned by quarters counts as upright, so that the normals of its sides are exact.
Vec2 AxisAlong(Vec2 side) {
    const Vec2 axis = Normalized(side);
    return std::abs(axis.x * axis.y) < 1e-5f ? Vec2(1, 0) : axis;
}

} // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size) {
    if (std::exchange(_size, size) != size) Invalidate();
}

Shape BoxCollider::WorldShape() const {
    const Mat4& toWorld = Owner()->LocalToWorld();
    const Vec3 center = Owner()->TransformPoint(Center());
    const Vec2 right(toWorld[0]), up(toWorld[1]);
    Shape shape{.center = Vec2(center),
                .axis = AxisAlong(glm::length(right) >= glm::length(up) ? right : up),
                .z = center.z};
    for (int i = 0; i < 3; ++i) {
        const Vec3 half = Vec3(toWorld[i]) * (_size[i] / 2);
        // Adds up how far each half edge reaches along and across the axis. A 4 by 2 box after a
        // quarter turn has the axis (1, 0) and half edges (0, 2) and (-1, 0), which give (1, 2).
        shape.halfSize +=
            glm::abs(Vec2(glm::dot(Vec2(half), shape.axis), glm::dot(Vec2(half), shape.Across())));
        shape.halfDepth += std::abs(half.z);
    }
    return shape;
}

} // namespace engine
