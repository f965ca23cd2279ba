#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule that scales with its object. One no higher than it is wide is a circle.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From end to end, the caps included.
    float Height() const { return _height; }
    void SetHeight(float height);

protected:
    Shape WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 1;
};

} // namespace engine
