#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box that scales with its object and turns with it about z.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

protected:
    Shape WorldShape() const override;

private:
    Vec3 _size{1};
};

} // namespace engine
