/*
 * Keeps an on/off state and shows it by fading one image and enabling the other graphic, with
 * clicks, submits and setters all meeting in Set.
 */
#include "core/widgets/UToggle.h"

#include "engine/ui/Graphic.h"

namespace ZemCore {

void UToggle::Describe(engine::Type<UToggle>& type) {
    type.Base<Selectable>()
        .Field("m_ChangeImage", &UToggle::m_ChangeImage)
        .Field("m_IsOn", &UToggle::m_IsOn)
        .Field("toggleTransition", &UToggle::toggleTransition)
        .Field("onValueChanged", &UToggle::onValueChanged);
}

void UToggle::OnEnabled() {
    Selectable::OnEnabled();
    // Instant, so a toggle that is shown again doesn't fade into a state it already had.
    PlayEffect(true);
}

void UToggle::Set(bool value, bool sendCallback) {
    if (value == m_IsOn) return;
    // Stored before the callback, so a handler that reads IsOn sees the new value.
    m_IsOn = value;
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged(value);
}

void UToggle::PlayEffect(bool instant) {
    if (!m_ChangeImage) return;
    m_ChangeImage->FadeAlpha(m_IsOn ? 1 : 0, instant ? 0 : 0.1f);
    if (targetGraphic) targetGraphic->SetEnabled(!m_IsOn);
}

void UToggle::OnPointerClick(engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Left) InternalToggle();
}

void UToggle::InternalToggle() {
    if (IsUsable()) Set(!m_IsOn, true);
}

} // namespace ZemCore
