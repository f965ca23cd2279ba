/*
 * Turns the object each frame by direction, frame time and speed, unless its renderer is out of
 * view. At speed 90, a frame of 0.02 s turns it 1.8 degrees.
 */
#include "physics/items/PhysicsRotate.h"

#include "engine/render/MeshRenderer.h"

namespace Script {

void PhysicsRotate::Describe(engine::Type<PhysicsRotate>& type) {
    type.Field("direction", &PhysicsRotate::direction)
        .Field("speed", &PhysicsRotate::speed)
        .Field("inverse", &PhysicsRotate::inverse);
}

void PhysicsRotate::OnCreated() {
    // Keeps a renderer that SetMeshRenderer gave earlier.
    if (!_meshRenderer) _meshRenderer = Owner()->GetComponentInChildren<engine::MeshRenderer>();
}

void PhysicsRotate::OnFrame() {
    if (!_meshRenderer || _meshRenderer->IsVisible())
        Owner()->Rotate(GetDirection() * engine::Time::Delta() * speed);
}

} // namespace Script
