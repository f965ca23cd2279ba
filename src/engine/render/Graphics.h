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
    /// For a change of scene: in the next frame, the card lets go of each picture that the frame has not
    /// drawn yet as soon as a new one comes, and after it of all that it did not draw, so that the last
    /// screen's pictures are not held while the next one's are made.
    static void LetGoOfTheLastScreen();

    /// Draws a mesh that belongs to no scene object, in this frame only.
    static void DrawMesh(Ptr<Mesh> mesh, const Mat4& placement, Ptr<Material> material, int layer = 0);
};

} // namespace engine
