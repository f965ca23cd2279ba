#include "engine/ui/Slider.h"

#include "engine/ui/Track.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("vertical", &Slider::_vertical)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    Selectable::OnPointerDown(event);
    _grip = handle ? Track(*handle, _vertical).GripOf(event) : Vec2();
    if (!handle || !handle->ContainsScreenPoint(event.position)) Follow(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (Accepts(event)) Follow(event);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    SetValueSilently(_value);
}

void Slider::Follow(const PointerEvent& event) {
    if (const Ref<RectTransform> rider = handle ? handle : fill)
        SetNormalizedValue(Track(*rider, _vertical).FractionAt(event.position - _grip));
}

void Slider::Set(float value, bool report) {
    value = std::isnan(value) ? _min : Clamp(value, _min, _max);
    if (_wholeNumbers) value = std::nearbyint(value);
    const bool changed = std::exchange(_value, value) != value;
    ShowValue();
    if (changed && report) onValueChanged(value);
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (fill) Track(*fill, _vertical).Span(0, fraction);
    if (handle) Track(*handle, _vertical).Span(fraction, fraction);
}

} // namespace engine
