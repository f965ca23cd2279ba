#include "engine/ui/Text.h"

#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Layout.h"

namespace engine {

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("size", &Text::_fontSize)
        .Field("minSize", &Text::_minFontSize)
        .Field("bold", &Text::_bold)
        .Field("align", &Text::_align)
        .Field("wrap", &Text::_wrap)
        .Field("colorTags", &Text::_colorTags)
        .Field("ellipsis", &Text::_ellipsis)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("shadow", &Text::_shadow);
}

template <class T>
void Text::Change(T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    MarkMeshStale();
    Layout::MarkStale(*Owner());
    onLayoutChanged();
}

void Text::SetText(std::string text) { Change(_text, std::move(text)); }
void Text::SetFontSize(int size) { Change(_fontSize, size); }
void Text::SetBold(bool bold) { Change(_bold, bold); }
void Text::SetWraps(bool wraps) { Change(_wrap, wraps); }

TextStyle Text::Style() const {
    return {static_cast<float>(_fontSize), _bold, _align, _wrap, _colorTags, false, _lineSpacing};
}

float Text::PreferredSize(Axis axis) const {
    TextStyle style = Style();
    style.wrap = _wrap && axis == Axis::Y;
    return TextLayout::Of(DrawnText(), style, Rectangle().LocalRect()).size[static_cast<int>(axis)];
}

const TextLayout& Text::Glyphs() {
    const Rect box = Rectangle().LocalRect();
    if (_layout) return *_layout;

    TextStyle style = Style();
    const auto overflows = [&] {
        const Vec2 excess = TextLayout::Of(DrawnText(), style, box).size - box.Size();
        return excess.x > 0.5f || excess.y > 0.5f;
    };
    while (_minFontSize > 0 && style.size > _minFontSize && overflows()) --style.size;
    style.ellipsis = _ellipsis;
    _drawnSize = style.size;
    return _layout.emplace(TextLayout::Of(DrawnText(), style, box));
}

void Text::MarkMeshStale() {
    _layout.reset();
    Graphic::MarkMeshStale();
}

void Text::OnBuildMesh(UiMesh& mesh) {
    const TextLayout& layout = Glyphs();
    const float scale = PixelsPerUnit();
    const int pixelsPerEm = RoundToInt(_drawnSize * scale);
    const float em = pixelsPerEm / scale;

    const auto addGlyphs = [&](float drop, std::optional<Color> override) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const GlyphAtlas::Glyph image =
                GlyphAtlas::Find(glyph.codePoint, _bold, pixelsPerEm, glyph.chinese);
            if (image.quad.width == 0) continue;
            const Vec2 pen(glyph.pen.x, std::round((glyph.pen.y - drop) * scale) / scale);
            const std::optional<Color> color = override ? override : glyph.color;
            mesh.AddQuad(Rect::FromMinMax(pen + image.quad.Min() * em, pen + image.quad.Max() * em), image.uv,
                         color ? color->WithAlpha(color->a * GetColor().a) : Color::White(),
                         color.has_value());
        }
    };
    if (_shadow.a > 0) addGlyphs(_drawnSize / 14, _shadow);
    addGlyphs(0, std::nullopt);
}

} // namespace engine
