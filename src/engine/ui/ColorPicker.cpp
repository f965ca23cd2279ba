/*
 * Edits one colour through draggable fields and a hex input, and shows it on swatches. The picker
 * keeps the colour as RGBA and also as HSVA, since a grey has no hue of its own and black no
 * saturation either. A drag goes from `ColorField` to `SetHsva` of the picker above it, and typed
 * text goes to `SetColor`. Both paths end in `Show`, which hands the result back to the fields,
 * the swatches and the hex input.
 */
#include "engine/ui/ColorPicker.h"

#include "engine/text/Unicode.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Shapes.h"

namespace engine {
namespace {

Color FromHsva(Vec4 hsva) {
    // Each channel is a clamped triangle wave, shifted by a third of the circle. A hue of 1/3
    // gives (2, 6, 4), after the modulo (2, 0, 4), and in the end (0, 1, 0), which is green.
    const Vec3 hue =
        glm::clamp(glm::abs(glm::mod(hsva.x * 6 + Vec3(0, 4, 2), 6.0f) - 3.0f) - 1.0f, 0.0f, 1.0f);
    const Vec3 rgb = Lerp(Vec3(1), hue, hsva.y) * hsva.z;
    return {rgb.r, rgb.g, rgb.b, hsva.w};
}

/// What the colour leaves open is taken from `before`.
Vec4 ToHsva(Color c, Vec4 before) {
    const float max = std::max({c.r, c.g, c.b}), range = max - std::min({c.r, c.g, c.b});
    // Keeps the hue for greys, and for black the saturation too, so that the markers do not jump.
    // It also avoids dividing by zero.
    if (range <= 0) return {before.x, max > 0 ? 0 : before.y, max, c.a};
    const float sixths =
        max == c.r ? (c.g - c.b) / range : (max == c.g ? 2 + (c.b - c.r) / range : 4 + (c.r - c.g) / range);
    // Hues just below red come out negative and are wrapped: (1, 0, 0.5) gives -0.5 sixths, which
    // becomes about 0.917.
    return {Repeat(sixths / 6, 1), range / max, max, c.a};
}

} // namespace

void ColorField::Describe(Type<ColorField>& type) {
    type.Base<Graphic>().Field("channel", &ColorField::channel).Field("marker", &ColorField::marker);
}

// The inverse of the placing in `Show`: the parts that this channel does not edit come from the
// colour last shown.
Vec4 ColorField::At(Vec2 place) const {
    if (channel == Channel::Shade) return {_hsva.x, place, _hsva.w};
    return channel == Channel::Hue ? Vec4(place.x, _hsva.y, _hsva.z, _hsva.w) : Vec4(Vec3(_hsva), place.x);
}

void ColorField::Show(Vec4 hsva) {
    _hsva = hsva;
    const Vec2 place = channel == Channel::Shade ? Vec2(hsva.y, hsva.z)
                                                 : Vec2(channel == Channel::Hue ? hsva.x : hsva.w, 0.5f);
    if (marker) marker->SetAnchors(place, place);
    // The vertex colours depend on the other parts of the colour as well.
    MarkMeshStale();
}

void ColorField::OnDrag(PointerEvent& event) {
    const Rect rect = Rectangle().LocalRect();
    // Clamped, so a drag beyond the edge holds the edge value.
    const Vec2 place =
        glm::clamp((Rectangle().ScreenToLocal(event.position) - rect.Min()) / rect.Size(), 0.0f, 1.0f);
    if (event.button == PointerButton::Left) Owner()->GetComponentInParent<ColorPicker>()->SetHsva(At(place));
}

void ColorField::OnBuildMesh(UiMesh& mesh) {
    const Rect rect = Rectangle().LocalRect();
    // Colours are blended in a straight line between vertices. Twelve columns put a vertex on
    // every sixth of the hue circle, where its ramps bend; a shade varies in height too and needs
    // rows.
    const Vec2i cells(12, channel == Channel::Shade ? 12 : 1);
    const Vec2 cell = rect.Size() / Vec2(cells);
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x)
            mesh.AddQuad({rect.x + x * cell.x, rect.y + y * cell.y, cell.x, cell.y}, WhiteUvRect());
    for (UiVertex& vertex : mesh.vertices) {
        Vec4 shown = At((vertex.position - rect.Min()) / rect.Size());
        // The hue strip stays vivid whatever the shade, and only the alpha strip shows
        // transparency.
        if (channel == Channel::Hue) shown.y = shown.z = 1;
        if (channel != Channel::Alpha) shown.w = 1;
        vertex.color = FromHsva(shown);
    }
}

void ColorPicker::Describe(Type<ColorPicker>& type) {
    type.Field("color", &ColorPicker::_color)
        .Field("swatches", &ColorPicker::swatches)
        .Field("hexField", &ColorPicker::hexField)
        .Field("onValueChanged", &ColorPicker::onValueChanged);
}

void ColorPicker::SetColor(Color color) {
    if (color == _color) return;
    SetColorSilently(color);
    onValueChanged(color);
}

void ColorPicker::SetColorSilently(Color color) {
    _color = color;
    // The old HSVA goes in to fill what the new colour leaves open.
    _hsva = ToHsva(color, _hsva);
    Show();
}

void ColorPicker::SetHsva(Vec4 hsva) {
    _hsva = hsva;
    const Color before = std::exchange(_color, FromHsva(hsva));
    Show();
    // Turning the hue of a grey moves the marker but leaves the colour equal, so no event is
    // raised.
    if (_color != before) onValueChanged(_color);
}

void ColorPicker::OnCreated() {
    if (hexField) hexField->onEndEdit += {this, &ColorPicker::OnHexEntered};
}

void ColorPicker::Show() {
    for (const Ref<ColorField>& field : Owner()->GetComponentsInChildren<ColorField>(Among::All))
        field->Show(_hsva);
    for (const Ref<Graphic>& swatch : swatches) swatch->SetColor(_color);
    if (hexField) hexField->SetTextSilently(_color.ToHex());
}

void ColorPicker::OnHexEntered(const std::string& text) {
    // Unchanged text is not parsed back, as that could round the colour. The "#" may be typed or
    // left out. Text that cannot be parsed yields the current colour, and `Show` then restores the
    // field.
    if (text != _color.ToHex())
        SetColor(Color::Parse("#" + unicode::Replace(text, "#", "")).value_or(_color));
    Show();
}

} // namespace engine
