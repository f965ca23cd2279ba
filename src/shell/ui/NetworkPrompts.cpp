/*
 * Turns events of the account and the network into the wait screen, messages and alerts.
 * `FollowAccount` subscribes to the account; a login then attaches the network handlers and a
 * logout detaches them, with `_handleNetError` recording which state holds. Sending asks for the
 * wait screen, and a reply, readable or not, takes it down.
 */
#include "shell/ui/NetworkPrompts.h"

#include "account/AccountModule.h"
#include "engine/text/Localization.h"
#include "levels/LevelManager.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/PromptWaiting.h"

namespace Script {

using engine::Localization;

namespace {
constexpr float kIndicatorDelay = 0.5f;

bool IsLevelRunning() { return LevelManager::GetInstance()->IsLevelStarted; }

// Any answer but OK leaves the level and also cancels a relogin that may be under way.
void ResendOrQuitLevel(AlertCloseType answer) {
    if (answer == AlertCloseType::OK) return NetManager::GetInstance()->ReSend();
    LevelManager::GetInstance()->QuitLevel();
    RequireModule<AccountModule>().CancelRelogin();
}

// The counterpart outside a level: there is nothing to quit, so any answer but OK only clears the
// queue.
void ResendOrGiveUp(AlertCloseType answer) {
    answer == AlertCloseType::OK ? NetManager::GetInstance()->ReSend()
                                 : NetManager::GetInstance()->ClearQueue();
}
} // namespace

void NetworkPrompts::FollowAccount() {
    AccountModule& account = RequireModule<AccountModule>();
    account.LoginSuccessedEvent += {this, &NetworkPrompts::OnHandleEvent};
    account.LogoutEvent += {this, &NetworkPrompts::OnLogout};
    account.ReloginSuccessEvent += &PromptWaiting::Hide;
}

void NetworkPrompts::OnHandleEvent() {
    // The exchange gives the old value, so a second login without a logout between them does not
    // attach the handlers twice.
    if (!std::exchange(_handleNetError, true)) Listen(true);
}

void NetworkPrompts::OnLogout() {
    // The reply that would end the wait is no longer listened for.
    PromptWaiting::Hide();
    if (std::exchange(_handleNetError, false)) Listen(false);
}

void NetworkPrompts::Listen(bool listen) {
    // One list serves both directions, so whatever is attached here is also detached.
    const auto follow = [&](Event<>& event, void (NetworkPrompts::*handler)()) {
        listen ? event += {this, handler} : event -= {this, handler};
    };
    NetManager& net = *NetManager::GetInstance();
    follow(net.NetworkUnavailableEvent, &NetworkPrompts::OnNetworkUnavailable);
    follow(net.NetworkSendErrorEvent, &NetworkPrompts::OnNetworkSendError);
    follow(net.UserSessionNullEvent, &NetworkPrompts::OnUserSessionNull);
    follow(net.NetworkSendEvent, &NetworkPrompts::OnSendData);
    follow(net.NetworkReceiveEvent, &NetworkPrompts::OnReceiveData);
    // Data that arrives with an error ends the wait just as a good reply does.
    follow(net.ReceiveDataErrorEvent, &NetworkPrompts::OnReceiveData);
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
    // Whether a level is running is read when the alert opens. The handler chosen then stays, even
    // if the level ends before the answer.
    Alert::Show(Localization::Translate(NetManager::GetInstance()->IsReplyUnreadable()
                                            ? "net_reply_unreadable_retry"
                                            : "网络连接出错,点击确定重试，点击取消退出等待面板"),
                AlertShowType::OK_Cancel, IsLevelRunning() ? &ResendOrQuitLevel : &ResendOrGiveUp);
}

void NetworkPrompts::OnUserSessionNull() {
    PromptText::Show(Localization::Translate("与服务器链接丢失，正在重新登陆"), 0.8f, 3);
    // On success, the handler set in `FollowAccount` hides the wait screen.
    RequireModule<AccountModule>().ReLogin();
}

} // namespace Script
