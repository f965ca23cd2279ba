/*
 * Stores two actions when opened, runs the chosen one and closes. The buttons are wired once, in
 * OnCreated, and look up the current action at each click.
 */
#include "shell/ui/ChoiceAlert.h"

#include "audio/AudioManager.h"
#include "engine/ui/Button.h"

namespace Script {

void ChoiceAlert::Describe(engine::Type<ChoiceAlert>& type) {
    type.Field("OkBtn", &ChoiceAlert::OkBtn)
        .Field("CancelBtn", &ChoiceAlert::CancelBtn)
        .Method("OnCancel", &ChoiceAlert::OnCancel);
}

void ChoiceAlert::OnCreated() {
    Owner()->SetActive(false);
    OkBtn->onClick += {this, &ChoiceAlert::OnOk};
    CancelBtn->onClick += {this, &ChoiceAlert::OnCancel};
}

void ChoiceAlert::Open(Action<> okAction, Action<> cancelAction) {
    Owner()->SetActive(true);
    _okAction = std::move(okAction);
    _cancelAction = std::move(cancelAction);
}

void ChoiceAlert::Choose(const Action<>& action) {
    AudioManager::GetInstance()->PlayUIAudioEffect(UIAudioEvent::CLICK);
    // Runs before Close, which clears both actions. An action that opened this same box again
    // would see it closed at once.
    action();
    Close();
}

void ChoiceAlert::Close() {
    Owner()->SetActive(false);
    _okAction = _cancelAction = nullptr;
}

} // namespace Script
