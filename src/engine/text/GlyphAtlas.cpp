#include "engine/text/GlyphAtlas.h"

#include "engine/base/Run.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <unordered_map>

namespace engine {
namespace {

/// The atlas is always this wide. It starts this low, enough for the text of the first screens, and
/// doubles its height as glyphs come, up to a square.
constexpr int kWidth = 2048;
constexpr int kFirstHeight = 64;
constexpr int kWhiteSide = 4;
/// Larger text is magnified.
constexpr int kMaxPixelsPerEm = 192;
constexpr Rgba kWhite{255, 255, 255, 255};

/// Apart from the atlas, so that asking it makes no atlas.
struct AtlasGeneration {
    int value = 0;
};

struct Atlas {
    Ptr<Texture> texture = Make<Texture>(Picture({kWidth, kFirstHeight}));
    /// With `uv` in the atlas's pixels, which stay put while it grows.
    std::unordered_map<std::uint64_t, GlyphAtlas::Glyph> glyphs;
    Vec2i cursor{kWhiteSide, 0};
    int shelfHeight = kWhiteSide;
    int& generation = RunState<AtlasGeneration>().value;

    Atlas() { texture->Update(Picture({kWhiteSide, kWhiteSide}, kWhite), {}); }

    Vec2 Size() const { return texture->Size(); }

    Vec2i Reserve(Vec2i size) {
        if (cursor.x + size.x > kWidth) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
        while (cursor.y + size.y > texture->Height() && texture->Height() < kWidth) Grow();
        if (cursor.y + size.y > texture->Height()) {
            glyphs.clear();
            cursor = {kWhiteSide, 0};
            shelfHeight = kWhiteSide;
            ++generation;
        }
        shelfHeight = std::max(shelfHeight, size.y);
        return std::exchange(cursor, cursor + Vec2i(size.x, 0));
    }

    /// Keeps every glyph where it is, so that only the texture coordinates change.
    void Grow() {
        Picture taller({kWidth, texture->Height() * 2});
        taller.Paste(texture->ReadBack(), {});
        texture->SetPicture(std::move(taller));
        ++generation;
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
        return {inner(bitmap.offset - 1, pixelsPerEm), inner(corner, 1)};
    }
};

} // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t codePoint, bool bold, int pixelsPerEm, bool chinese) {
    pixelsPerEm = Clamp(pixelsPerEm, 1, kMaxPixelsPerEm);
    Atlas& atlas = RunState<Atlas>();
    const std::uint64_t key = std::uint64_t(codePoint) << 32 | pixelsPerEm << 2 | chinese << 1 | bold;
    auto known = atlas.glyphs.find(key);
    if (known == atlas.glyphs.end()) {
        const Glyph glyph = atlas.Add(Font::Rasterise(codePoint, bold, pixelsPerEm, chinese), pixelsPerEm);
        known = atlas.glyphs.insert_or_assign(key, glyph).first;
    }
    const Rect& pixels = known->second.uv;
    return {known->second.quad, Rect::FromMinMax(pixels.Min() / atlas.Size(), pixels.Max() / atlas.Size())};
}

Ptr<Texture> GlyphAtlas::GetTexture() { return RunState<Atlas>().texture; }
Vec2 GlyphAtlas::WhiteUv() { return kWhiteSide * 0.5f / RunState<Atlas>().Size(); }
int GlyphAtlas::Generation() { return RunState<AtlasGeneration>().value; }

} // namespace engine
