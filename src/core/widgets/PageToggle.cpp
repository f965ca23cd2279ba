/*
 * Keeps an on/off state and the two objects that show it. A click flips the state through SetIsOn,
 * which raises the change events only if the value differs, and then raises the click events with
 * the id.
 */
#include "core/widgets/PageToggle.h"

namespace ZemCore {

void PageToggle::Describe(engine::Type<PageToggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &PageToggle::_isOn)
        .Field("id", &PageToggle::id)
        .Field("on", &PageToggle::on)
        .Field("off", &PageToggle::off)
        .Field("onValueChanged", &PageToggle::onValueChanged)
        .Field("onValueChangedById", &PageToggle::onValueChangedById)
        .Field("onClickEvent", &PageToggle::onClickEvent);
}

void PageToggle::SetIsOn(bool value) {
    if (std::exchange(_isOn, value) != value) {
        onValueChangedById(id);
        onValueChanged(value);
    }
    // Reads the member and not `value`, because a listener of the events above may have changed
    // the state through OnlyChangeState. Passing `value` would then show a look that contradicts
    // the state.
    Set(_isOn);
}

void PageToggle::OnlyChangeState(bool value) {
    _isOn = value;
    Set(value);
}

void PageToggle::Set(bool value) {
    if (on) on->SetActive(value);
    if (off) off->SetActive(!value);
}

void PageToggle::OnPointerEnter(engine::PointerEvent& event) {
    Selectable::OnPointerEnter(event);
    onEnter(event, id);
}

void PageToggle::OnPointerExit(engine::PointerEvent& event) {
    Selectable::OnPointerExit(event);
    onExit(event, id);
}

void PageToggle::OnPointerClick(engine::PointerEvent& /*event*/) {
    SetIsOn(!_isOn);
    onClick(id);
    onClickEvent(id);
}

} // namespace ZemCore
