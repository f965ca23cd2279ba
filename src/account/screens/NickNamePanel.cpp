/*
 * Collects a nickname, typed or drawn at random, and sends it through AccountModule. The reply
 * events either close the panel and let the login go on, or put up an alert. Those events are
 * listened to only from OnShow to OnHide, while the event that opens the panel stays hooked up
 * from OnInited.
 */
#include "account/screens/NickNamePanel.h"

#include "account/AccountModule.h"
#include "core/utils/InputLimitTool.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "net/protocol/NetError.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/NicknameConfigData.h"
#include "shell/ui/Alert.h"

namespace Script {
namespace {

constexpr int kNicknameWidth = 16;

} // namespace

void NickNamePanel::Describe(engine::Type<NickNamePanel>& type) {
    type.Base<CommonPanel>()
        .Field("inputField", &NickNamePanel::inputField)
        .Field("comfirm", &NickNamePanel::comfirm)
        .Field("random", &NickNamePanel::random);
}

void NickNamePanel::OnInited() {
    CommonPanel::OnInited();
    comfirm->onClick += {this, &NickNamePanel::OnConfirm};
    random->onClick += {this, &NickNamePanel::OnRandom};
    Make<InputLimitTool>(inputField, kNicknameWidth)->Install();
    RequireModule<AccountModule>().LoginWithoutNickNameEvent += {this, &NickNamePanel::Show};
}

void NickNamePanel::OnShow() {
    // A relogin may show the panel while it is showing.
    LeaveAccountEvents();
    RequireModule<AccountModule>().UpdatePlayerSuccessEvent += {this, &NickNamePanel::OnSaved};
    RequireModule<AccountModule>().UpdatePlayerFailedEvent += {this, &NickNamePanel::OnSaveFailed};
    // Offers a name from the start, so the player can confirm without typing.
    OnRandom();
}

void NickNamePanel::OnHide() { LeaveAccountEvents(); }

// OnShow calls this before its first subscription too, so removing a listener that is not there
// has to do nothing.
void NickNamePanel::LeaveAccountEvents() {
    RequireModule<AccountModule>().UpdatePlayerSuccessEvent -= {this, &NickNamePanel::OnSaved};
    RequireModule<AccountModule>().UpdatePlayerFailedEvent -= {this, &NickNamePanel::OnSaveFailed};
}

void NickNamePanel::OnRandom() {
    // Without the name table the field keeps what it holds.
    if (const auto names = DataConfigManager::GetInstance()->GetNicknameData())
        inputField->SetText(names->GetRandomNickname());
}

void NickNamePanel::OnConfirm() { RequireModule<AccountModule>().SetPlayerName(inputField->GetText()); }

void NickNamePanel::OnSaved() {
    Hide();
    RequireModule<AccountModule>().AfterSetNickName();
}

void NickNamePanel::OnSaveFailed(int code, const std::string& /*error*/) {
    // The panel stays open with the name in place, ready for another try.
    Alert::ShowWithKey(NetError::GetErrorMessageKey(code, "system_exception"));
}

} // namespace Script
