#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;

/// Turns canvases into a draw list. A graphic joins the earliest batch of its texture that it can reach
/// without passing anything it overlaps, so that alternating text and sprites cost few draw calls.
class Painter {
public:
    const DrawList& Paint(const List<Ref<Canvas>>& canvases);

private:
    struct Key {
        Ptr<Texture> texture;
        Ptr<Material> material;

        bool operator==(const Key&) const = default;
    };
    struct Batch {
        Key key;
        std::vector<Rect> covered;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    void PaintTree(const SceneObject& object, float opacity, Rect clip);
    void PaintGraphic(Graphic& graphic, float opacity, Rect clip);
    /// Puts the graphic's mesh, in pixels and final colours, into `_placed`, and returns its bounds.
    Rect Place(Graphic& graphic, float opacity);
    Batch& BatchFor(const Key& key, Rect area);

    /// Those beyond the count are kept for their memory.
    std::vector<Batch> _batches;
    int _batchCount = 0;
    UiMesh _placed;
    Rect _screen;
    float _pixelsPerUnit = 1;
    DrawList _list;
};

} // namespace engine
