#include "engine/render/TextRenderer.h"

#include "engine/base/Run.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"

#include <list>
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

/// The layouts in use, so that the same words in many blocks of a level are set once and kept once, and those
/// laid out of late, so that a text that comes and goes is not set anew each time. An entry lasts while a
/// renderer holds its layout or while it is among the recent ones, which hold at most
/// `TextRenderer::kRecentGlyphs` between them: what is kept follows what is seen, not what the level holds.
class SharedLayouts {
public:
    /// `held`, if it is given, is the key's layout, which a renderer lets go.
    std::shared_ptr<const TextLayout> Of(const LayoutKey& key, const TextStyle& style, Rect box,
                                         std::shared_ptr<const TextLayout> held = nullptr) {
        Entry& entry = _layouts[key];
        std::shared_ptr<const TextLayout> layout = entry.layout.lock();
        if (!layout) {
            layout = held ? std::move(held)
                          : std::make_shared<const TextLayout>(TextLayout::Of(key.text, style, box));
            entry.layout = layout;
        }
        KeepRecent(entry, layout);
        // Those that nothing holds any more are dropped whenever the table has doubled.
        if (_layouts.size() >= 2 * _keptAfterSweep) {
            std::erase_if(_layouts, [](const auto& kept) { return kept.second.layout.expired(); });
            _keptAfterSweep = std::max<std::size_t>(_layouts.size(), kFewest);
        }
        return layout;
    }

    std::size_t GlyphsLaidOut() const {
        std::size_t glyphs = 0;
        for (const auto& [key, entry] : _layouts)
            if (const std::shared_ptr<const TextLayout> layout = entry.layout.lock())
                glyphs += static_cast<std::size_t>(layout->glyphs.Count());
        return glyphs;
    }

private:
    static constexpr std::size_t kFewest = 64;

    struct Entry {
        std::weak_ptr<const TextLayout> layout;
        /// While it is among the recent ones.
        std::shared_ptr<const TextLayout> recent;
        std::list<Entry*>::iterator place;
    };

    void KeepRecent(Entry& entry, const std::shared_ptr<const TextLayout>& layout) {
        if (entry.recent) {
            _recent.splice(_recent.begin(), _recent, entry.place);
            return;
        }
        entry.recent = layout;
        entry.place = _recent.insert(_recent.begin(), &entry);
        _recentGlyphs += static_cast<std::size_t>(layout->glyphs.Count());
        // The newest stays, however long it is.
        while (_recentGlyphs > TextRenderer::kRecentGlyphs && _recent.size() > 1) {
            Entry& oldest = *_recent.back();
            _recentGlyphs -= static_cast<std::size_t>(oldest.recent->glyphs.Count());
            oldest.recent.reset();
            _recent.pop_back();
        }
    }

    std::unordered_map<LayoutKey, Entry, LayoutKeyHash> _layouts;
    /// The newest first.
    std::list<Entry*> _recent;
    std::size_t _recentGlyphs = 0;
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
    _text = {.own = std::move(text)};
    Invalidate();
}

void TextRenderer::SetText(const std::string& text, Ptr<Counted> holder) {
    _text = {.held = &text, .holder = Hold(holder.Get())};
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

std::size_t TextRenderer::GlyphsLaidOut() { return RunState<SharedLayouts>().GlyphsLaidOut(); }

void TextRenderer::Invalidate() {
    _layout.reset();
    _measured.reset();
    BoundsChanged();
}

std::shared_ptr<const TextLayout> TextRenderer::GetLayout() const {
    return _layout ? _layout : Shared(nullptr);
}

std::shared_ptr<const TextLayout> TextRenderer::Shared(std::shared_ptr<const TextLayout> held) const {
    const TextStyle style{
        .size = _size, .bold = _bold, .align = _align, .wrap = _wrapWidth > 0, .colorTags = _colorTags};
    return RunState<SharedLayouts>().Of({_text.Get(), _size, _wrapWidth, _align, _bold, _colorTags}, style,
                                        {-_wrapWidth * PointOf(_align).x, 0, _wrapWidth, 0}, std::move(held));
}

void TextRenderer::LetGo() {
    if (_layout) Shared(std::exchange(_layout, nullptr));
}

void TextRenderer::OnDisabled() {
    Renderer::OnDisabled();
    LetGo();
}

void TextRenderer::OnBecameInvisible() {
    // Told of any renderer of the object.
    if (!IsVisible()) LetGo();
}

Bounds TextRenderer::WorldBounds() const {
    if (!_measured) _measured = GetLayout()->size;
    const Vec2 size = *_measured;
    return Bounds{{(0.5f - PointOf(_align)) * size, 0}, {size * 0.5f, 0}}.Transformed(
        Owner()->LocalToWorld());
}

void TextRenderer::Draw(DrawList& list) {
    const Mat4 placement = Placement();
    const int pixelsPerEm = PixelsPerEm(_size * glm::length(Vec3(placement[1])));
    const Color tint = Tint();
    const std::shared_ptr<const TextLayout> layout = GetLayout();
    // Kept while in view, so that what is on the screen is not set anew in each frame.
    if (IsVisible()) _layout = layout;
    for (const TextLayout::Glyph& glyph : layout->glyphs) {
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
