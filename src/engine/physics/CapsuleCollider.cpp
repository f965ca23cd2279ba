/*
 * Turns radius, height and the object's scale into an upright line with a radius around it. The
 * scale in x alone sets the radius, that in y the height.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height);
}

void CapsuleCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) Invalidate();
}

void CapsuleCollider::SetHeight(float height) {
    if (std::exchange(_height, height) != height) Invalidate();
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 center = Owner()->TransformPoint(Center());
    const Vec3 scale = glm::abs(Owner()->WorldScale());
    const float radius = std::abs(_radius) * scale.x;
    return {.center = Vec2(center),
            .halfSize = {0, std::max(_height * scale.y / 2 - radius, 0.0f)},
            .radius = radius,
            .z = center.z,
            .halfDepth = radius};
}

} // namespace engine
