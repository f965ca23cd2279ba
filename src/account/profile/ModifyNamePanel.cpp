/*
 * Lets the player edit a short text and hands the result to the callback given to Show. The
 * nickname panel checks on confirming and stays open when the name is refused, whereas the
 * signature panel filters while typing and accepts whatever is left.
 */
#include "account/profile/ModifyNamePanel.h"

#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

void ModifyNamePanel::Describe(engine::Type<ModifyNamePanel>& type) {
    type.Base<CommonPanel>()
        .Field("closeButton", &ModifyNamePanel::closeButton)
        .Field("confirmButton", &ModifyNamePanel::confirmButton)
        .Field("input", &ModifyNamePanel::input);
}

void ModifyNamePanel::OnInited() {
    CommonPanel::OnInited();
    closeButton->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
    // The call is virtual, so the signature panel's own version runs through this same binding.
    confirmButton->onClick += {this, &ModifyNamePanel::OnConfirmBtn};
    // Behind the alerts, which share its layer.
    Owner()->SetSiblingIndex(0);
}

void ModifyNamePanel::Show(const std::string& name, Action<const std::string&> confirmCallback) {
    _start = name;
    _onConfirm = std::move(confirmCallback);
    input->SetText(name);
    CommonPanel::Show();
    input->Focus();
}

void ModifyNamePanel::OnConfirmBtn() {
    PlayUISound(UIAudioEvent::CLICK);
    // Trimmed first, so a name of spaces alone counts as empty.
    const std::string name = engine::unicode::Trim(input->GetText());
    if (name.empty() || RestrictWordFilterModule::Validate(name)) {
        // A blank name leaves the field truly empty, while a banned one brings back the name that
        // Show was given.
        input->SetText(name.empty() ? name : _start);
        Alert::Show(engine::Localization::Translate(name.empty() ? "昵称不能为空" : "昵称中包含非法字符"));
        return;
    }
    _onConfirm(name);
    Hide();
}

void ModifySignPanel::OnInited() {
    ModifyNamePanel::OnInited();
    input->onValueChanged += {this, [this](const std::string& text) {
                                  input->SetText(RestrictWordFilterModule::Filter(text, "*"));
                              }};
}

// Neither trimmed nor refused when empty, so a signature can be cleared.
void ModifySignPanel::OnConfirmBtn() {
    PlayUISound(UIAudioEvent::CLICK);
    _onConfirm(input->GetText());
    Hide();
}

} // namespace Script
