#pragma once

#include "engine/render/Material.h"

namespace engine {

class Camera;
struct LooseDrawing;

/// Draws hairlines and flat shapes from `OnAfterCamera`, for that camera and that frame. They take their
/// place among the renderers by the material's queue and by the depth of their first point.
class Immediate {
public:
    explicit Immediate(const Camera& camera, Ptr<Material> material = {}, const Mat4& placement = Mat4(1));

    void Line(Vec3 from, Vec3 to, Color color);
    /// The corners in order around the quad.
    void Quad(const std::array<Vec3, 4>& corners, Color color);

private:
    void Add(const std::array<Vec3, 4>& worldCorners, Color color);

    Mat4 _placement;
    float _halfWidth;
    /// None while nothing is rasterised.
    LooseDrawing* _drawing;
};

} // namespace engine
