#pragma once

#include "engine/render/DrawList.h"

#include <functional>

namespace engine {

class Mesh;

/// The drawing of whole frames.
class Graphics {
public:
    /// What paints the overlay, which is in screen pixels. It paints before the cameras run and again after
    /// them if a text that they drew brought glyphs that moved the glyph atlas's texture coordinates.
    using Overlay = std::function<const DrawList&()>;

    /// Runs the enabled cameras by depth, delivers the visibility hooks, and draws the overlay on top.
    /// Without `rasterise` it does all of that but the drawing.
    static void RenderFrame(const Overlay& overlay, bool rasterise);
    /// Draws the scene as it stands into an opaque picture of the display's size.
    static Picture Capture(const Overlay& overlay);
    /// How many batches the last frame or capture drew.
    static int DrawCalls();
    /// For a change of scene: in the next frame, the card lets go of each picture that the frame has not
    /// drawn yet as soon as a new one comes, and after it of all that it did not draw, so that the last
    /// screen's pictures are not held while the next one's are made.
    static void LetGoOfTheLastScreen();

    /// For a screen that covers the scene while it is made: while on, each frame leaves out what would draw a
    /// picture whose file is not decoded yet, and has that decoded on a worker, so that the frame that shows
    /// the scene hands the card pixels only. Turned off, it lets go of what was decoded and not drawn. With
    /// nothing to cover the scene, a frame that leaves a picture out is not shown: the window keeps the last
    /// whole one.
    static void DecodeAside(bool on, bool covered = true);
    /// Whether a frame is yet to draw, since `DecodeAside` was last turned on, all that it was given; never
    /// while frames are not drawn.
    static bool AwaitsPictures();
    /// Whether the last frame is not to be shown, as it left out pictures that nothing covers.
    static bool WithholdsFrame();
    /// How many pictures the last frame decoded as it drew them.
    static int PicturesDecoded();
    /// The pixels of pictures that the last frame handed to the card.
    static std::int64_t PicturePixelsHanded();
    /// The pixels of pictures that a frame which decodes them aside hands to the card beyond its first: about
    /// a quarter of a frame's time through the software driver. A picture that is to be shown without a
    /// frame that takes longer is made of parts of no more than this.
    static constexpr int kPicturePixelsAFrame = 4 << 20;
    /// For a screen that hides the whole scene, as one that is opaque from edge to edge: while on, the
    /// cameras still find what is in view and tell it so, but only the overlay is drawn. A capture draws the
    /// scene all the same.
    static void HideScene(bool hidden);
    /// How many of the last frame's batches drew the scene, beside the overlay's.
    static int SceneDrawCalls();

    /// Draws a mesh that belongs to no scene object, in this frame only.
    static void DrawMesh(Ptr<Mesh> mesh, const Mat4& placement, Ptr<Material> material, int layer = 0);
};

} // namespace engine
