#pragma once

#include "core/Prelude.h"

namespace engine {
class Renderer;
}

namespace Script {

enum class RotateDirection { Left, Right };

constexpr auto EnumNames(RotateDirection) { return std::array{"Left", "Right"}; }

/// Turns its object about z for as long as it is enabled and in view.
class PhysicsRotate : public engine::Component {
public:
    RotateDirection direction = RotateDirection::Left;
    /// Degrees a second.
    float speed = 1;
    /// -1 turns the other way.
    float inverse = 1;

    static void Describe(engine::Type<PhysicsRotate>& type);

    Vec3 GetDirection() const { return {0, 0, direction == RotateDirection::Left ? inverse : -inverse}; }
    virtual void SetAngle(float angle) { Owner()->SetEuler(GetDirection() * angle); }
    /// Without one, it turns also out of view.
    void SetMeshRenderer(Ref<engine::Renderer> renderer) { _meshRenderer = renderer; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<engine::Renderer> _meshRenderer;
};

/// Turns the other way, in its parent's space.
class PhysicsRotateSelf : public PhysicsRotate {
public:
    void SetAngle(float angle) override { Owner()->SetLocalEuler(GetDirection() * angle); }

protected:
    void OnAttached() override { inverse = -1; }
    void OnCreated() override {}
};

} // namespace Script
