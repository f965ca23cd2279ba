#pragma once

#include "engine/render/Texture.h"

#include <array>

namespace engine {

class Json;
class ReadContext;

/// How a sprite fills an area: stretched, stretched inside its border, or repeated inside its border.
enum class SpriteMode { Simple, Sliced, Tiled };
constexpr auto EnumNames(SpriteMode) { return std::array{"Simple", "Sliced", "Tiled"}; }

struct SpriteQuad {
    Rect area;
    Rect uv;
};

/// A region of a texture, with a size in the world.
class Sprite : public Asset {
public:
    static constexpr std::string_view kAssetKind = "sprite";

    /// The whole texture.
    explicit Sprite(Ptr<Texture> whole, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    static Ptr<Sprite> FromEntry(const Json& entry, ReadContext& context);

    Ptr<Texture> texture;
    /// In the texture's pixels.
    Rect rect;
    /// From (0, 0) at the lower left corner to (1, 1).
    Vec2 pivot;
    /// Left, bottom, right and top, in the sprite's pixels.
    Vec4 border{};
    float pixelsPerUnit;
    /// How many of the texture's pixels stand for one of the sprite's.
    float density = 1;

    Vec2 PixelSize() const { return rect.Size() / density; }
    Vec2 WorldSize() const { return PixelSize() / pixelsPerUnit; }
    /// A rectangle of that size, placed around the pivot.
    Rect AroundPivot(Vec2 size) const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Rect Uv() const;

    /// Appends the quads that fill `area`, in which one of the sprite's pixels measures `pixel`.
    void Fill(SpriteMode mode, Rect area, float pixel, std::vector<SpriteQuad>& quads) const;
};

} // namespace engine
