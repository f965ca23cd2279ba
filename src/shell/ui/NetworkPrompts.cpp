#include "shell/ui/NetworkPrompts.h"

#include "engine/text/Localization.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/PromptWaiting.h"

namespace Script {

using engine::Localization;

namespace {
constexpr float kIndicatorDelay = 0.5f;

bool IsLevelRunning() {
    // TODO: LevelManager::IsLevelStarted.
    return false;
}

void ResendOrQuitLevel(AlertCloseType /*answer*/) {
    // TODO: NetManager::ReSend for OK, else LevelManager::QuitLevel.
}

void ResendOrGiveUp(AlertCloseType /*answer*/) {
    // TODO: NetManager::ReSend for OK, else NetManager::ClearQueue.
}
} // namespace

void NetworkPrompts::FollowAccount() {
    // TODO: join AccountModule's LoginSuccessedEvent with OnHandleEvent, LogoutEvent with OnLogout, and
    // ReloginSuccessEvent with PromptWaiting::Hide.
}

void NetworkPrompts::OnHandleEvent() {
    if (!std::exchange(_handleNetError, true)) Listen(true);
}

void NetworkPrompts::OnLogout() {
    if (std::exchange(_handleNetError, false)) Listen(false);
}

void NetworkPrompts::Listen(bool /*listen*/) {
    // TODO: join or leave NetManager's NetworkUnavailableEvent, NetworkSendErrorEvent, UserSessionNullEvent
    // and NetworkSendEvent with the handlers below, and NetworkReceiveEvent and ReceiveDataErrorEvent with
    // OnReceiveData.
}

void NetworkPrompts::OnSendData() { PromptWaiting::Show(kIndicatorDelay); }

void NetworkPrompts::OnReceiveData() { PromptWaiting::Hide(); }

void NetworkPrompts::OnNetworkUnavailable() {
    if (!_handleNetError) return;
    if (IsLevelRunning())
        Alert::Show(
            Localization::Translate("当前设备没有网络链接，请检查网络设置,点击确定重试，点击取消退出关卡"),
            AlertShowType::OK_Cancel, &ResendOrQuitLevel);
    else
        Alert::Show(Localization::Translate("当前设备没有网络链接，请检查网络设置"), AlertShowType::Return);
}

void NetworkPrompts::OnNetworkSendError() {
    PromptWaiting::Hide();
    Alert::Show(Localization::Translate("网络连接出错,点击确定重试，点击取消退出等待面板"),
                AlertShowType::OK_Cancel, IsLevelRunning() ? &ResendOrQuitLevel : &ResendOrGiveUp);
}

void NetworkPrompts::OnUserSessionNull() {
    PromptText::Show(Localization::Translate("与服务器链接丢失，正在重新登陆"), 0.8f, 3);
    // TODO: AccountModule::ReLogin.
}

} // namespace Script
