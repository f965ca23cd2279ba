/*
 * Sends logins by password, social platform or ticket, and turns what comes back into account data
 * and events. Each login passes `BeginLogin`, which puts a blank account in `CurrentAccount`, and
 * `SendLogin`, which notes the request in `_pendingLogin`. `ProcessMessage` and `ProcessError`
 * clear that note, so a command that ends with the note still set counts as failed. A relogin
 * takes the same path with `_isReloginning` set, which selects its own events and keeps its
 * request queued after a failed send.
 */
#include "account/AccountModule.h"
#include "account/ZemSocial.h"
#include "economy/currency/CurrencyModule.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "net/messages/AccountMessages.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetErrorCode.h"
#include "net/protocol/NetManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/PromptWaiting.h"

namespace Script {

using engine::Localization;

namespace {

constexpr int kMaxRelogins = 3;
// Stands in for a server code where there is none: an unreadable reply, a cancelled relogin, or a
// command that ended unanswered.
constexpr int kUnusableReply = static_cast<int>(NetErrorCode::SYSTEM_EXCEPTION);

/// The default clothes of the slots that are free, then what is worn.
List<int> CompleteOutfit(const Net::RoleData& role) {
    List<int> outfit;
    outfit.Append(Net::RoleData::nudeModeClothes);
    if (role.roleEquip.empty()) return outfit;
    for (const int worn : role.GetRoleEquip()) {
        outfit.push_back(worn);
        // The last digit of an id is its slot: a worn 2313 drops the default that ends in 3. The
        // loop walks the constant defaults, not `outfit`, so removing from `outfit` does not
        // disturb it.
        for (const int standard : Net::RoleData::nudeModeClothes)
            if (standard % 10 == worn % 10) outfit.Remove(standard);
    }
    return outfit;
}

/// Null unless the reply can be read, and its account's name is safe to name a folder with.
Ptr<LoginCallbackMessage> ReadReply(const engine::Json* message) {
    try {
        const auto reply = engine::FromJson<Ptr<LoginCallbackMessage>>(engine::Required(message));
        // The name becomes `CurrentAccount->Id`, which `GetStorageId` hands out for folders, so it
        // is checked before anything of the reply is used.
        return engine::Files::Confine(GameConfigData::GetUserDataPath(), reply->accName) ? reply : nullptr;
    } catch (const engine::Error&) {
        return nullptr;
    }
}

} // namespace

bool AccountModule::BeginLogin(AccountLoginType type) {
    if (!NetManager::IsNetWorkAvailable()) {
        Alert::Show(Localization::Translate("网络连接不可用"));
        PromptRotation::Hide();
        return false;
    }
    // Replaces the old account only once the network is known to be there. Whoever needs the old
    // name or password must hold that account beforehand, as `ReLogin` does.
    CurrentAccount = Make<AccountInfo>();
    CurrentAccount->LoginType = type;
    return true;
}

void AccountModule::SendLogin(Ptr<RequestMessage> message) {
    // Noted before sending, so that a failure reported during the send already finds it.
    _pendingLogin = message;
    NetManager::GetInstance()->SendCmdRequest(std::move(message));
}

void AccountModule::SendPasswordLogin(const std::string& userName, const std::string& password,
                                      AccountLoginType type) {
    const DeviceInfo device = GetDeviceInformation();
    SendLogin(Make<LoginMessage>(userName, password, static_cast<int>(type), device.platform,
                                 device.information, device.country));
}

void AccountModule::Login(const std::string& userName, const std::string& password,
                          AccountLoginType accountLoginType) {
    if (HasLogin || !BeginLogin(accountLoginType)) return;
    // `BeginLogin` has just made a blank account, so the password has to be put in here; `ReLogin`
    // and `RememberLogin` read it later.
    CurrentAccount->Password = engine::unicode::Trim(password);
    SendPasswordLogin(userName, password, accountLoginType);
}

void AccountModule::PlatformLogin(AccountLoginType accountLoginType, Ptr<AuthCallbackMsg> callbackMsg) {
    if (HasLogin || !BeginLogin(accountLoginType)) return;
    const DeviceInfo device = GetDeviceInformation();
    SendLogin(Make<LoginMessage>(static_cast<int>(accountLoginType), device.platform, device.information,
                                 device.country, *callbackMsg));
    // Moved only after the message has been built from it. `ReLogin` sends it again, and
    // `RememberLogin` writes the new tokens into it, so it must not be null for a social login.
    _lastLoginMsg = std::move(callbackMsg);
}

void AccountModule::Login(int loginTicket) {
    // A ticket of -2 is the guest's; any other, such as 5, marks the account as `Registered`,
    // while the number itself is sent unchanged.
    const bool isGuest = AccountLoginType{loginTicket} == AccountLoginType::Guest;
    if (!BeginLogin(isGuest ? AccountLoginType::Guest : AccountLoginType::Registered)) return;
    const DeviceInfo device = GetDeviceInformation();
    SendLogin(Make<LoginMessage>(loginTicket, device.platform, device.information, device.country));
}

void AccountModule::ReLogin() {
    // The count goes up with each start and returns to 0 only in `LoginSuccess`, so after three
    // failures a fourth call does nothing.
    if (_isReloginning || _reloginCount >= kMaxRelogins) return;
    if (!NetManager::IsNetWorkAvailable())
        return PromptText::Show(Localization::Translate("网络连接不可用"), 0.5f, 1.5f);
    if (!CurrentAccount) return;

    // Keeps the old account alive: `Login` takes its name and password by reference, while
    // `BeginLogin` replaces `CurrentAccount`.
    const Ptr<AccountInfo> lost = CurrentAccount;
    _isReloginning = true;
    // `Login` and `PlatformLogin` return at once while this is true.
    HasLogin = false;
    ++_reloginCount;
    // Telephone and Email accounts reach the last branch too. Their `Id` is the account name from
    // the reply, not the number or address typed, so they log in again as `Registered`.
    if (IsSocial(lost->LoginType))
        PlatformLogin(lost->LoginType, _lastLoginMsg);
    else if (lost->LoginType == AccountLoginType::Guest)
        Login(static_cast<int>(AccountLoginType::Guest));
    else
        Login(lost->Id, lost->Password, AccountLoginType::Registered);
    // Files are still saved, and another relogin needs the name if this one fails.
    CurrentAccount->Id = lost->Id;
}

void AccountModule::CancelRelogin() {
    if (!_isReloginning) return;
    // Must come before `ProcessError`, which clears `_pendingLogin`.
    NetManager::GetInstance()->Discard(_pendingLogin);
    ProcessError(kUnusableReply, "");
}

void AccountModule::Logout() {
    // Cleared before the event, so its listeners already get an empty `GetId`.
    HasLogin = false;
    LogoutEvent();
}

void AccountModule::OnPasswordSet(const std::string& password) {
    // During a relogin the account is the one that it logs in to again.
    if (!HasLogin && !_isReloginning) return;
    CurrentAccount->Password = engine::unicode::Trim(password);
    // A login by ticket or by a social platform goes on as it was.
    const AccountLoginType type = CurrentAccount->LoginType;
    if (type != AccountLoginType::Registered && type != AccountLoginType::Telephone &&
        type != AccountLoginType::Email)
        return;
    LocalStorageManager::GetInstance()->SetLastLoginPassword(CurrentAccount->Password);
    // A relogin still queued behind the command that set the password would give the old one, which the
    // server no longer takes.
    if (const Ptr<RequestMessage> stale = _isReloginning ? _pendingLogin : nullptr;
        stale && NetManager::GetInstance()->Discard(stale))
        SendPasswordLogin(CurrentAccount->Id, CurrentAccount->Password, type);
}

void AccountModule::OnLoginSendError() {
    // A relogin stays queued, for the retry that the player is offered.
    if (!_isReloginning) NetManager::GetInstance()->Discard(std::exchange(_pendingLogin, nullptr));
}

void AccountModule::OnCommandDone(const Ptr<RequestMessage>& message) {
    // Still pending, so it was given up or its reply could not be read.
    if (message == _pendingLogin) ProcessError(kUnusableReply, "");
}

bool AccountModule::ProcessError(int code, const std::string& /*errorMessage*/) {
    // Cleared before the events: a listener may start a new login, whose note must survive, and
    // `OnCommandDone` must not report this one again.
    _pendingLogin = nullptr;
    if (_isReloginning) {
        engine::Guarded("Relogin", ReloginFailedEvent);
        // Falls only after the listeners have run. Until then `GetStorageId` still names the
        // account's folder, and a `ReLogin` from a listener returns at once.
        _isReloginning = false;
    } else {
        LoginFailedEvent(code, NetError::GetErrorMessageKey(code, "login_failed"));
    }
    return false;
}

void AccountModule::ProcessMessage(const engine::Json* message) {
    const Ptr<LoginCallbackMessage> reply = ReadReply(message);
    if (!reply) return void(ProcessError(kUnusableReply, ""));

    _pendingLogin = nullptr;
    GetModule<CurrencyModule>()->SetCurrency(CurrencyType::Coin, reply->money);
    // Login listeners run inside this call: they find the new coins, but diamonds and file servers
    // are set only afterwards.
    engine::Guarded("Login", [&] { LoginSuccess(*reply); });
    GetModule<CurrencyModule>()->SetCurrency(CurrencyType::Diamond, reply->cash);
    GameConfigData::SetUploadFileServer(reply->upURL);
    GameConfigData::SetDownloadFileServer(reply->downURL);
}

void AccountModule::LoginSuccess(const LoginCallbackMessage& reply) {
    // A second reply while logged in leaves the account alone and raises no event.
    if (HasLogin) return;
    BeforeLoginSuccessEvent();
    SetLoginData(reply);
    // Set once the account is filled, so the getters never show a half-filled login;
    // `BeforeLoginSuccessEvent` still runs with the blank account.
    HasLogin = true;
    _reloginCount = 0;
    RememberLogin(reply);
    PromptRotation::Hide();
    PromptWaiting::Hide();

    // A relogin ends here even if the nickname is empty; `exchange` clears the flag before its
    // listeners run.
    if (std::exchange(_isReloginning, false)) {
        PromptText::Show(Localization::Translate("重新登录成功"), 0.8f, 3);
        ReloginSuccessEvent();
    } else if (!reply.roles || reply.roles->nickName.empty()) {
        LoginWithoutNickNameEvent();
    } else {
        LoginSuccessedEvent();
    }
}

void AccountModule::SetLoginData(const LoginCallbackMessage& reply) {
    // `Password` and `LoginType` are not touched: they come from the attempt, and `RememberLogin`
    // needs both next.
    AccountInfo& account = *CurrentAccount;
    account.Id = reply.accName;
    account.Index = reply.accId;
    account.Token = reply.token;
    account.JSession = reply.jsessionid;
    account.aSkin = reply.aSkin;
    account.bSkin = reply.bSkin;
    account.phone = reply.phone;
    account.email = reply.email;
    account.cert = reply.cert;
    account.roleData = reply.roles;
    // The account shares this role object with the reply, so the completed outfit is the account's
    // too.
    if (reply.roles) reply.roles->SetRoleEquip(CompleteOutfit(*reply.roles));
}

void AccountModule::RememberLogin(const LoginCallbackMessage& reply) const {
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    const AccountLoginType type = CurrentAccount->LoginType;
    const auto rememberPassword = [&](const std::string& name) {
        storage.SetLastLoginAccountId(name);
        storage.SetLastLoginPassword(CurrentAccount->Password);
        storage.SetLastInternallyLoginType(type);
    };
    const auto refreshToken = [&] {
        _lastLoginMsg->access_token = reply.token;
        _lastLoginMsg->refresh_token = reply.refresh_token;
        ZemSocial::Instance()->RefreshToken(type, *_lastLoginMsg);
    };

    // Password logins are stored under the name the player logs in with: account name, phone or
    // address. Guest, `QQ` and `PC_QQ` logins store only their kind below, so an earlier name and
    // password stay remembered.
    switch (type) {
    case AccountLoginType::Registered: rememberPassword(reply.accName); break;
    case AccountLoginType::Telephone: rememberPassword(reply.phone); break;
    case AccountLoginType::Email: rememberPassword(reply.email); break;
    case AccountLoginType::PC_WeiChat:
        // Emptied before `refreshToken` passes the message on; a later relogin sends it without
        // the code as well.
        _lastLoginMsg->code = "";
        refreshToken();
        break;
    case AccountLoginType::WeChat:
        _lastLoginMsg->openid = reply.openid;
        _lastLoginMsg->unionid = reply.accName;
        refreshToken();
        break;
    default: break;
    }
    storage.SetLastLoginType(type);
}

} // namespace Script
