#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Mesh;

/// The drawing of whole frames.
class Graphics {
public:
    /// Runs the enabled cameras by depth, delivers the visibility hooks, and draws the overlay, which is in
    /// screen pixels, on top. Without `rasterise` it does all of that but the drawing.
    static void RenderFrame(const DrawList& overlay, bool rasterise);
    /// Draws the scene as it stands into an opaque picture of the display's size.
    static Picture Capture(const DrawList& overlay);
    /// How many batches the last frame or capture drew.
    static int DrawCalls();

    /// Draws a mesh that belongs to no scene object, in this frame only.
    static void DrawMesh(Ptr<Mesh> mesh, const Mat4& placement, Ptr<Material> material, int layer = 0);
};

} // namespace engine
