#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowsNone", &ToggleGroup::allowsNone); }

List<Ref<Toggle>> ToggleGroup::Members() const {
    // Toggles that were never shown have not joined, but those below the group can be found.
    List<Ref<Toggle>> members = _joined;
    for (const Ref<Toggle>& toggle : Owner()->GetComponentsInChildren<Toggle>(Among::All))
        if (!members.Contains(toggle)) members.push_back(toggle);
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return !toggle || toggle->Group() != this; });
    return members;
}

Ref<Toggle> ToggleGroup::Active() const {
    return Members().Find([](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("group", &Toggle::_group)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onLook", &Toggle::onLook)
        .Field("offLook", &Toggle::offLook)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) Flip();
}

void Toggle::OnSubmit() {
    if (IsUsable()) Flip();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    JoinGroup();
    ShowState(true);
}

void Toggle::Flip() {
    if (!_isOn || !_group || _group->allowsNone) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool report) {
    if (std::exchange(_isOn, on) == on) return;
    JoinGroup();
    if (on && _group)
        for (const Ref<Toggle>& other : _group->Members())
            if (other && other != this) other->Set(false, report);
    ShowState(!IsActiveAndEnabled());
    if (report) onValueChanged(_isOn);
}

void Toggle::JoinGroup() {
    if (!_group || _group->_joined.Contains(this)) return;
    std::erase_if(_group->_joined, std::logical_not());
    _group->_joined.push_back(this);
}

void Toggle::ShowState(bool instant) {
    if (checkmark) checkmark->FadeAlpha(_isOn ? 1 : 0, instant ? 0 : 0.1f);
    if (onLook) onLook->SetActive(_isOn);
    if (offLook) offLook->SetActive(!_isOn);
}

} // namespace engine
