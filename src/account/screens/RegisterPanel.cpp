/*
 * Opens a name and password form when the register event arrives and, on confirmation, hands the
 * trimmed name and password to the account module, provided that the length and confirmation
 * checks pass.
 */
#include "account/screens/RegisterPanel.h"

#include "account/AccountModule.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/UISound.h"

namespace Script {

void RegisterPanel::OnInited() {
    RegisterFormPanel::OnInited();
    _eventCenter->AddEventListener(AccountEvent::RegisterEvent, {this, &RegisterPanel::OnRequestRegister});
}

void RegisterPanel::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    if (!CheckNameLength() || !CheckPasswordLength() || !CheckConfirmation()) return;
    PromptRotation::Show();
    RequireModule<AccountModule>().Register(Trimmed(UserText), Trimmed(PasswordText));
}

} // namespace Script
