#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a band through points. Its width is in world units, whatever the object's scale.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const List<Vec3>& Points() const { return _points; }
    void SetPoints(List<Vec3> points);
    /// New points lie at the origin.
    void SetPointCount(int count);
    void SetPoint(int index, Vec3 point);
    /// Points are world coordinates until this is switched off.
    void SetWorldSpace(bool worldSpace);
    void SetWidth(float width) { SetWidth(width, width); }
    void SetWidth(float start, float end);

    Color startColor = Color::White();
    Color endColor = Color::White();
    /// How many extra vertices round each corner.
    int cornerVertices = 0;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    List<Vec3> _points;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    bool _worldSpace = true;
};

} // namespace engine
