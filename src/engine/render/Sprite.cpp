/*
 * Builds sprites from bundle entries and cuts an area into quads that show parts of a sprite.
 * Cutting works along one axis at a time: rows first, then columns within each row, with one quad
 * for each pair, so a sliced sprite with four borders and room between them gives nine. Positions
 * stay in the sprite's pixels until the last step turns them into texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/Type.h"

namespace engine {
namespace {

/// A stretch along one axis: where it lies, and which of the sprite's pixels it shows.
struct Span {
    float from, to;
    float firstPixel, lastPixel;
};

constexpr int kMaxTiles = 512;

template <class Visit>
void Cut(SpriteMode mode, Span whole, float before, float after, float pixel, Visit visit) {
    const float length = whole.to - whole.from;
    if (mode == SpriteMode::Simple || !(length > 0)) return visit(whole);

    // Borders that do not fit shrink together.
    const float borderPixel = before + after > 0 ? std::min(pixel, length / (before + after)) : 0;
    // With borders of 10 and 10, a pixel of 0.01 and a length of 0.1, a border pixel shrinks to
    // 0.005: each border takes 0.05 and the middle gets no room.
    const Span middle{whole.from + before * borderPixel, whole.to - after * borderPixel, before,
                      whole.lastPixel - after};
    const float tile = (middle.lastPixel - middle.firstPixel) * pixel;
    const float room = middle.to - middle.from;

    if (before > 0) visit({whole.from, middle.from, 0, before});
    // A middle of 512 tile lengths or more is stretched as one piece instead, which bounds the
    // number of quads.
    if (mode == SpriteMode::Tiled && tile * kMaxTiles > room) {
        // The small subtraction keeps rounding from adding a sliver: 3.00005 tiles make 3, while
        // 3.5 make 4.
        const int tiles = CeilToInt(room / tile - 0.0001f);
        for (int index = 0; index < tiles; ++index) {
            const float from = middle.from + index * tile;
            const float to = std::min(middle.from + (index + 1) * tile, middle.to);
            // A last tile that is cut short shows fewer pixels rather than squeezing them: 0.1
            // long at 0.01 a pixel, it shows 10.
            visit({from, to, before, before + (to - from) / pixel});
        }
    } else if (room > 0) {
        visit(middle);
    }
    if (after > 0) visit({middle.to, whole.to, middle.lastPixel, whole.lastPixel});
}

} // namespace

Sprite::Sprite(Ptr<Texture> whole, Vec2 pivot, float pixelsPerUnit)
    : texture(std::move(whole)),
      rect(Rect::FromMinMax({}, texture->Size())),
      pivot(pivot),
      pixelsPerUnit(pixelsPerUnit) {}

Ptr<Sprite> Sprite::FromEntry(const Json& entry, ReadContext& context) {
    const auto sprite =
        Make<Sprite>(context.FindAsset(Texture::kAssetKind, entry["texture"].AsString()).Cast<Texture>(),
                     FromJson<Vec2>(entry["pivot"]), FromJson<float>(entry["pixelsPerUnit"]));
    sprite->rect = FromJson<Rect>(entry["rect"]);
    sprite->border = FromJson<Vec4>(entry["border"]);
    sprite->density = FromJson<float>(entry["density"]);
    return sprite;
}

Rect Sprite::Uv() const {
    const Vec2 whole = texture->Size();
    return Rect::FromMinMax(rect.Min() / whole, rect.Max() / whole);
}

void Sprite::Fill(SpriteMode mode, Rect area, float pixel, std::vector<SpriteQuad>& quads) const {
    const Vec2 size = PixelSize();
    const Vec2 whole = texture->Size();
    // At a density of 2, the sprite's pixel 10 lies 20 texture pixels from the region's corner.
    const auto uvOf = [&](float x, float y) { return (rect.Min() + Vec2(x, y) * density) / whole; };
    Cut(mode, {area.y, area.Max().y, 0, size.y}, border.y, border.w, pixel, [&](Span row) {
        Cut(mode, {area.x, area.Max().x, 0, size.x}, border.x, border.z, pixel, [&](Span column) {
            quads.push_back({Rect::FromMinMax({column.from, row.from}, {column.to, row.to}),
                             Rect::FromMinMax(uvOf(column.firstPixel, row.firstPixel),
                                              uvOf(column.lastPixel, row.lastPixel))});
        });
    });
}

} // namespace engine
