#pragma once

#include "core/Prelude.h"

namespace engine {
class Material;
}

namespace Script {

/// What the guides share: they are drawn anew for each camera, behind the level's objects.
class GuideDrawing : public engine::Component {
public:
    void SetVisible(bool visible) { _isVisible = visible; }

protected:
    void OnCreated() override;

    Ptr<engine::Material> _material;
    bool _isVisible = true;
};

/// Hairlines of one colour. They show once it has a target or a matrix to place them by.
class GLDraw : public GuideDrawing {
public:
    /// The ends of the lines, in pairs.
    void SetPoints(List<Vec3> points) { _glPoints = std::move(points); }
    void Clear() { _glPoints.clear(); }
    void SetColor(Color color) { _color = color; }
    /// Holds over the matrix.
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    void SetTransformationMatrix(const engine::Mat4& matrix) { _worldMatrix = matrix; }

protected:
    void OnAfterCamera(engine::Camera& camera) override;

private:
    Ref<SceneObject> _target;
    List<Vec3> _glPoints;
    engine::Mat4 _worldMatrix{0};
    Color _color{1, 0, 1, 1};
};

/// A small square on its object, which starts hidden if the player has switched the handle icons off.
class GLDrawQuad : public GuideDrawing {
public:
    static constexpr float kSize = 0.15f;

protected:
    void OnCreated() override;
    void OnAfterCamera(engine::Camera& camera) override;
};

} // namespace Script
