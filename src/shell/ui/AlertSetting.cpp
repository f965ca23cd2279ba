/*
 * Shows a two-button box with a countdown that runs an action of its own when nobody chooses.
 * Every way of closing goes through Close, which also stops the timer.
 */
#include "shell/ui/AlertSetting.h"

#include "shell/ui/UText.h"

namespace Script {

void AlertSetting::Describe(engine::Type<AlertSetting>& type) {
    type.Base<ChoiceAlert>()
        .Field("Message", &AlertSetting::Message)
        .Field("timeText", &AlertSetting::timeText);
}

void AlertSetting::OnCreated() {
    ChoiceAlert::OnCreated();
    SharedElement<AlertSetting>() = this;
}

void AlertSetting::ShowWithKey(const std::string& key, Action<> okEvent, Action<> cancelEvent,
                               Action<> autoCloseEvent, int time) {
    Open(std::move(okEvent), std::move(cancelEvent));
    SetTextKey(key);
    _autoCloseAction = std::move(autoCloseEvent);
    _currentTime = time;
    UpdateText();
    // Without this, showing the box again would leave two timers counting.
    CancelAllCalls();
    CallLater({this, &AlertSetting::UpdateTime}, 1, 1);
}

void AlertSetting::SetTextKey(const std::string& key) { Message->SetTerm(key, {}); }

void AlertSetting::UpdateText() { timeText->SetText(std::to_string(_currentTime)); }

void AlertSetting::UpdateTime() {
    --_currentTime;
    UpdateText();
    // With a time of 2, the calls show 1, then 0, and the third closes the box.
    if (_currentTime < 0) OnAutoClose();
}

void AlertSetting::OnAutoClose() {
    // Has to run before Close, which clears it.
    _autoCloseAction();
    Close();
}

void AlertSetting::Close() {
    ChoiceAlert::Close();
    _autoCloseAction = nullptr;
    CancelAllCalls();
}

} // namespace Script
