#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("targetGraphic", &Selectable::targetGraphic)
        .Field("disabledOpacity", &Selectable::disabledOpacity)
        .Field("interactable", &Selectable::_interactable);
}

bool Selectable::IsInteractable() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent())
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return _interactable;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    const Ref<EventSystem> system = EventSystem::Current();
    if (!interactable && system && system->Selected() == Owner()) system->SetSelected({});
    RefreshState();
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) system->SetSelected(Owner());
}

void Selectable::OnPointerEnter(PointerEvent&) {
    _hovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    _hovered = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    Select();
    _pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    _pressed = false;
    RefreshState();
}

void Selectable::OnVisualState(VisualState state, bool instant) {
    const float highlight =
        state == VisualState::Hovered ? 0.12f : (state == VisualState::Pressed ? -0.2f : 0);
    if (targetGraphic) targetGraphic->FadeHighlight(highlight, instant ? 0 : 0.08f);
}

void Selectable::OnEnabled() {
    _state = DueState();
    OnVisualState(_state, true);
}

void Selectable::OnDisabled() {
    _hovered = _pressed = false;
    _state = VisualState::Normal;
    if (targetGraphic) targetGraphic->FadeHighlight(0, 0);
}

VisualState Selectable::DueState() const {
    if (!IsInteractable()) return VisualState::Disabled;
    return _pressed ? VisualState::Pressed : (_hovered ? VisualState::Hovered : VisualState::Normal);
}

void Selectable::RefreshState() {
    if (!IsActiveAndEnabled() || _state == DueState()) return;
    _state = DueState();
    OnVisualState(_state, false);
}

} // namespace engine
