#pragma once

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// Turns canvases into a draw list. A graphic joins the earliest batch of its texture that it can reach
/// without passing anything it overlaps, so that alternating text and sprites cost few draw calls.
class Painter {
public:
    const DrawList& Paint(const List<Ref<Canvas>>& canvases);

private:
    struct Key {
        Ptr<Texture> texture;
        Ptr<Material> material;
        std::optional<Rect> clip;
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
    Batch& BatchFor(const Key& key, Rect area);

    /// Those beyond the count are kept for their memory.
    std::vector<Batch> _batches;
    int _batchCount = 0;
    std::vector<Vertex> _placed;
    Rect _screen;
    float _pixelsPerUnit = 1;
    DrawList _list;
};

} // namespace engine
