#include "engine/render/TextRenderer.h"

#include "engine/base/Run.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

#include <unordered_map>

namespace engine {
namespace {

/// Glyphs are rasterised for the usual zoom, in a few sizes, so that zooming does not fill the atlas.
int PixelsPerEm(float worldSize) {
    constexpr float kPixelsPerUnit = 64;
    for (const int pixels : {24, 32, 48, 64, 96})
        if (worldSize * kPixelsPerUnit <= pixels) return pixels;
    return 128;
}

/// What a layout is made of.
struct LayoutKey {
    std::string text;
    float size;
    float wrapWidth;
    Align align;
    bool bold;
    bool colorTags;

    bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& key) const {
        std::size_t hash = std::hash<std::string>()(key.text);
        for (const std::size_t part :
             {std::hash<float>()(key.size), std::hash<float>()(key.wrapWidth), std::size_t(key.align),
              std::size_t(key.bold), std::size_t(key.colorTags)})
            hash = hash * 31 + part;
        return hash;
    }
};

/// The layouts that renderers hold, so that the same words in many blocks of a level are set once and kept
/// once. An entry lasts while a renderer holds its layout.
class SharedLayouts {
public:
    std::shared_ptr<const TextLayout> Of(const LayoutKey& key, const TextStyle& style, Rect box) {
        std::weak_ptr<const TextLayout>& entry = _layouts[key];
        if (std::shared_ptr<const TextLayout> kept = entry.lock()) return kept;
        auto made = std::make_shared<const TextLayout>(TextLayout::Of(key.text, style, box));
        entry = made;
        // Those that no renderer holds any more are dropped whenever the table has doubled.
        if (_layouts.size() >= 2 * _keptAfterSweep) {
            std::erase_if(_layouts, [](const auto& layout) { return layout.second.expired(); });
            _keptAfterSweep = std::max<std::size_t>(_layouts.size(), kFewest);
        }
        return made;
    }

private:
    static constexpr std::size_t kFewest = 64;

    std::unordered_map<LayoutKey, std::weak_ptr<const TextLayout>, LayoutKeyHash> _layouts;
    std::size_t _keptAfterSweep = kFewest;
};

} // namespace

void TextRenderer::Describe(Type<TextRenderer>& type) {
    type.Base<Renderer>()
        .Field("text", &TextRenderer::_text)
        .Field("size", &TextRenderer::_size)
        .Field("wrapWidth", &TextRenderer::_wrapWidth)
        .Field("align", &TextRenderer::_align)
        .Field("bold", &TextRenderer::_bold)
        .Field("colorTags", &TextRenderer::_colorTags);
}

void TextRenderer::SetText(std::string text) {
    _text = std::move(text);
    Invalidate();
}

void TextRenderer::SetSize(float size) {
    _size = size;
    Invalidate();
}

void TextRenderer::SetBold(bool bold) {
    _bold = bold;
    Invalidate();
}

void TextRenderer::SetAlign(Align align) {
    _align = align;
    Invalidate();
}

void TextRenderer::Invalidate() {
    _layout.reset();
    BoundsChanged();
}

const TextLayout& TextRenderer::GetLayout() const {
    if (!_layout) {
        const TextStyle style{
            .size = _size, .bold = _bold, .align = _align, .wrap = _wrapWidth > 0, .colorTags = _colorTags};
        _layout = RunState<SharedLayouts>().Of({_text, _size, _wrapWidth, _align, _bold, _colorTags}, style,
                                               {-_wrapWidth * PointOf(_align).x, 0, _wrapWidth, 0});
    }
    return *_layout;
}

Bounds TextRenderer::WorldBounds() const {
    const Vec2 size = GetLayout().size;
    return Bounds{{(0.5f - PointOf(_align)) * size, 0}, {size * 0.5f, 0}}.Transformed(
        Owner()->LocalToWorld());
}

void TextRenderer::Draw(DrawList& list) {
    const Mat4 placement = Placement();
    const int pixelsPerEm = PixelsPerEm(_size * glm::length(Vec3(placement[1])));
    const Color tint = Tint();
    for (const TextLayout::Glyph& glyph : GetLayout().glyphs) {
        const GlyphAtlas::Glyph shape = GlyphAtlas::Find(glyph.codePoint, _bold, pixelsPerEm, glyph.chinese);
        if (shape.quad.width <= 0) continue;
        const Color shade = glyph.color ? glyph.color->WithAlpha(glyph.color->a * tint.a) : tint;
        list.Use(GlyphAtlas::GetTexture(), SharedMaterial());
        list.AddQuad(
            placement,
            Rect::FromMinMax(glyph.pen + shape.quad.Min() * _size, glyph.pen + shape.quad.Max() * _size),
            shape.uv, Rgba::From(shade));
    }
}

} // namespace engine
