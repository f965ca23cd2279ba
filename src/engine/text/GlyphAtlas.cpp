#include "engine/text/GlyphAtlas.h"

#include "engine/base/Run.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <unordered_map>

namespace engine {
namespace {

constexpr int kSide = 2048;
constexpr int kWhiteSide = 4;
/// Larger text is magnified.
constexpr int kMaxPixelsPerEm = 192;
constexpr Rgba kWhite{255, 255, 255, 255};

struct Atlas {
    Ptr<Texture> texture = Make<Texture>(Picture({kSide, kSide}));
    std::unordered_map<std::uint64_t, GlyphAtlas::Glyph> glyphs;
    Vec2i cursor{kWhiteSide, 0};
    int shelfHeight = kWhiteSide;
    int generation = 0;

    Atlas() { texture->Update(Picture({kWhiteSide, kWhiteSide}, kWhite), {}); }

    Vec2i Reserve(Vec2i size) {
        if (cursor.x + size.x > kSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
        if (cursor.y + size.y > kSide) {
            glyphs.clear();
            cursor = {kWhiteSide, 0};
            shelfHeight = kWhiteSide;
            ++generation;
        }
        shelfHeight = std::max(shelfHeight, size.y);
        return std::exchange(cursor, cursor + Vec2i(size.x, 0));
    }

    GlyphAtlas::Glyph Add(const Font::Bitmap& bitmap, float pixelsPerEm) {
        if (bitmap.coverage.empty()) return {};
        // A clear margin of one pixel keeps the neighbours out of the filter.
        Picture patch(bitmap.size + 2, {255, 255, 255, 0});
        for (int y = 0; y < bitmap.size.y; ++y)
            for (int x = 0; x < bitmap.size.x; ++x)
                patch.At(x + 1, y + 1).a = bitmap.coverage[y * bitmap.size.x + x];
        const Vec2i corner = Reserve(patch.Size());
        texture->Update(patch, corner);

        const auto inner = [&](Vec2 min, float scale) {
            return Rect::FromMinMax((min + 0.5f) / scale, (min + Vec2(patch.Size()) - 0.5f) / scale);
        };
        return {inner(bitmap.offset - 1, pixelsPerEm), inner(corner, kSide)};
    }
};

} // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t codePoint, bool bold, int pixelsPerEm) {
    pixelsPerEm = Clamp(pixelsPerEm, 1, kMaxPixelsPerEm);
    Atlas& atlas = RunState<Atlas>();
    const std::uint64_t key = std::uint64_t(codePoint) << 32 | pixelsPerEm << 1 | bold;
    if (const auto known = atlas.glyphs.find(key); known != atlas.glyphs.end()) return known->second;
    const Glyph glyph = atlas.Add(Font::Rasterise(codePoint, bold, pixelsPerEm), pixelsPerEm);
    return atlas.glyphs[key] = glyph;
}

Ptr<Texture> GlyphAtlas::GetTexture() { return RunState<Atlas>().texture; }
Vec2 GlyphAtlas::WhiteUv() { return Vec2(kWhiteSide * 0.5f / kSide); }
int GlyphAtlas::Generation() { return RunState<Atlas>().generation; }

} // namespace engine
