#include "engine/ui/Scrollbar.h"

#include "engine/ui/Track.h"

namespace engine {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<Selectable>()
        .Field("value", &Scrollbar::_value)
        .Field("size", &Scrollbar::_size)
        .Field("vertical", &Scrollbar::_vertical)
        .Field("handle", &Scrollbar::handle)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) onValueChanged(_value);
}

void Scrollbar::SetValueSilently(float value) {
    _value = Clamp01(value);
    ShowValue();
}

void Scrollbar::SetHandleSize(float size) {
    _size = Clamp01(size);
    ShowValue();
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event) || !handle) return;
    Selectable::OnPointerDown(event);
    _grip = Track(*handle, _vertical).GripOf(event);
    OnDrag(event);
}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (Accepts(event) && handle && _size < 1)
        SetValue((Track(*handle, _vertical).FractionAt(event.position - _grip) - _size / 2) / (1 - _size));
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
}

void Scrollbar::ShowValue() {
    const float start = _value * (1 - _size);
    if (handle) Track(*handle, _vertical).Span(start, start + _size);
}

} // namespace engine
