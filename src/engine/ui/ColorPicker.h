#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class ColorPicker;
class InputField;

/// An area of a colour picker that shows the colours it leads to, and picks them under the pointer.
class ColorField : public Graphic, public IPointerDownHandler, public IDragHandler {
public:
    /// `Shade` has the saturation across and the brightness upwards; the others are strips.
    enum class Channel { Shade, Hue, Alpha };
    friend constexpr auto EnumNames(Channel) { return std::array{"Shade", "Hue", "Alpha"}; }

    Channel channel = Channel::Shade;
    Ref<RectTransform> marker;

    static void Describe(Type<ColorField>& type);
    void Show(Vec4 hsva);

    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnDragPrepared(PointerEvent& event) override { event.needsSlack = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnBuildMesh(UiMesh& mesh) override;

private:
    /// The colour that a place of the field stands for.
    Vec4 At(Vec2 place) const;

    Vec4 _hsva{};
};

/// Picks a colour through the `ColorField`s below it, or as hexadecimal text.
class ColorPicker : public Component {
public:
    Event<Color> onValueChanged;
    /// They mirror its colour.
    List<Ref<Graphic>> swatches;
    Ref<InputField> hexField;

    static void Describe(Type<ColorPicker>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    void SetColorSilently(Color color);
    /// Each from 0 to 1.
    void SetHsva(Vec4 hsva);

protected:
    void OnCreated() override;
    void OnEnabled() override { SetColorSilently(_color); }

private:
    void Show();
    void OnHexEntered(const std::string& text);

    Color _color = Color::White();
    /// Kept beside the colour, since grey has no hue and black no saturation.
    Vec4 _hsva{};
};

} // namespace engine
