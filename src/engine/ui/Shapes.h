#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A rectangle with round corners, which it adds to meshes with edges that fade over one pixel.
class RoundedBox {
public:
    RoundedBox(Rect rect, float radius, float pixelsPerUnit);

    /// `shade` darkens it towards the bottom.
    void AddFill(UiMesh& mesh, Rect uv, float shade = 0) const;
    /// These two keep their own colour.
    void AddOutline(UiMesh& mesh, float width, Color color) const;
    void AddGlow(UiMesh& mesh, float reach, Color color) const;

private:
    /// Adds the vertices of the edge, moved inwards by `inset`; with `join`, also the band from the ring
    /// before.
    void AddRing(UiMesh& mesh, float inset, UiVertex look, bool join) const;

    Rect _rect;
    float _radius;
    float _halfPixel;
    int _steps;
};

/// The texture coordinates with which a quad is a plain colour.
Rect WhiteUvRect();

/// What lies of the mesh on the side of a line to which `normal` points.
UiMesh Cut(const UiMesh& mesh, Vec2 point, Vec2 normal);

} // namespace engine
