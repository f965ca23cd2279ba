#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Triangles, of which both faces are drawn. After changing one, give it to its renderer again.
class Mesh : public Counted {
public:
    /// A run of `triangles` that shows a sprite, unless the material brings a picture.
    struct Section {
        Ptr<Sprite> sprite;
        int indexCount = 0;
    };

    /// One unit square, around the origin.
    static Ptr<Mesh> Quad();
    /// The sprite at its own size, around its pivot.
    static Ptr<Mesh> Of(const Ptr<Sprite>& sprite);

    List<Vec3> vertices;
    /// Either may be empty. The picture spans (0, 0) to (1, 1).
    List<Vec2> uvs;
    List<Color> colors;
    List<int> triangles;
    List<Section> sections;

    void Clear();
    void AddSprite(const Ptr<Sprite>& sprite, const Mat4& placement, Color color);
    Bounds LocalBounds() const;
};

} // namespace engine
