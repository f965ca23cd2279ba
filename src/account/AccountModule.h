#pragma once

#include "account/AccountInfo.h"
#include "net/protocol/INetCallbackHandler.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

class GetLikeRequest;
class RegisterRequest;
class RequestMessage;
class UpdatePlayerRequest;
struct AuthCallbackMsg;
struct GetLikeCallbackMessage;
struct LoginCallbackMessage;
struct ProducerLevelDataCallbackMessage;

/// The player's account: logging in, again by itself after a lost session, registering, and the profile.
class AccountModule : public GameModuleBase, public INetCallbackHandler {
public:
    /// The one being logged in or logged in. It outlasts a logout.
    Ptr<AccountInfo> CurrentAccount;
    bool HasLogin = false;
    /// The kind of the last registration sent.
    AccountRegisterType accountRegisterType = AccountRegisterType::Acctount;

    Event<> LogoutEvent;
    Event<> BeforeLoginSuccessEvent;
    /// Not after a relogin, and not until the player has a nickname.
    Event<> LoginSuccessedEvent;
    Event<> LoginWithoutNickNameEvent;
    /// With the error code and its term. Also raised for a reply that cannot be used.
    Event<int, const std::string&> LoginFailedEvent;
    Event<> ReloginSuccessEvent;
    Event<> ReloginFailedEvent;
    /// `CurrentAccount` is the new account, which is not logged in yet.
    Event<> RegisterSuccessEvent;
    /// With a text for the player.
    Event<const std::string&> RegisterFailedEvent;
    Event<Ptr<AccountInfo>> UpdatePlayerSuccessEvent;
    /// With the error code and the server's own text.
    Event<int, const std::string&> UpdatePlayerFailedEvent;
    Event<Ptr<GetLikeCallbackMessage>> GetLikeSuccessEvent;
    Event<int> GetLikeFailedEvent;
    Event<Ptr<ProducerLevelDataCallbackMessage>> OnProducerLevelSuccess;

    /// A login whose send fails is discarded, so it never goes out ahead of the next attempt.
    void Login(const std::string& userName, const std::string& password, AccountLoginType accountLoginType);
    void PlatformLogin(AccountLoginType accountLoginType, Ptr<AuthCallbackMsg> callbackMsg);
    /// Sends only that type and the device's data. With the number of `Guest` it is the guest's login.
    void Login(int loginTicket);
    /// At most three are started between two successful logins.
    void ReLogin();
    /// Ends a relogin that is under way as a failed one.
    void CancelRelogin();
    void Logout();
    /// The server has given the logged-in account this password, as binding a phone or an address does. A
    /// relogin under way goes on with it.
    void OnPasswordSet(const std::string& password);
    void AfterSetNickName() const { LoginSuccessedEvent(); }

    void Register(const std::string& userName, const std::string& password);
    void Register(const std::string& userName, const std::string& password, const std::string& code,
                  AccountRegisterType registerType);
    /// Asks to change what is not null. The account changes when the server agrees.
    void UpdatePlayer(NullableString nickName, NullableString icon, NullableString roleImg,
                      NullableString desc, NullableString roleEquip);
    void SetPlayerName(const std::string& name) { UpdatePlayer(name, {}, {}, {}, {}); }
    void SetPlayerIcon(const std::string& icon) { UpdatePlayer({}, icon, {}, {}, {}); }
    void SetPlayerRole(const std::string& roleImg) { UpdatePlayer({}, {}, roleImg, {}, {}); }
    void SetPlayerSign(const std::string& sign) { UpdatePlayer({}, {}, {}, sign, {}); }
    void SetRoleEquip(const std::string& roleEquip) { UpdatePlayer({}, {}, {}, {}, roleEquip); }
    void SetPlayerBoard(int board);
    void GetLike();

    /// All empty or 0 while nobody is logged in.
    std::string GetId() const { return HasLogin ? CurrentAccount->Id : ""; }
    std::int64_t GetIndex() const { return HasLogin ? CurrentAccount->Index : 0; }
    std::string GetJSession() const { return HasLogin ? CurrentAccount->JSession : ""; }
    /// The account's number if it has no nickname.
    std::string GetNickName() const;
    std::string GetSignature() const;
    int GetBoard() const;
    /// The role that the player wears: the base role while nobody is logged in.
    int GetWornRole() const;
    /// As `GetId`, but it also holds while a relogin is pending, so that files keep going to the same
    /// folders.
    std::string GetStorageId() const { return _isReloginning ? CurrentAccount->Id : GetId(); }
    static DeviceInfo GetDeviceInformation();

    void SetLevel(int level);
    void SetExp(int exp);
    void ChangeExp(int exp);

    CmdId GetCmdId() const override { return CmdId::Login; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnMade() override;

private:
    /// False, with an alert, if there is no network.
    bool BeginLogin(AccountLoginType type);
    void SendLogin(Ptr<RequestMessage> message);
    void SendPasswordLogin(const std::string& userName, const std::string& password, AccountLoginType type);
    void LoginSuccess(const LoginCallbackMessage& reply);
    void SetLoginData(const LoginCallbackMessage& reply);
    void RememberLogin(const LoginCallbackMessage& reply) const;
    void OnLoginSendError();
    void OnCommandDone(const Ptr<RequestMessage>& message);
    /// Null without an account, or for one without a role.
    Net::RoleData* Role() const { return CurrentAccount ? CurrentAccount->roleData.Get() : nullptr; }

    RegisterRequest& Registration();
    UpdatePlayerRequest& ProfileUpdate();
    void WatchSend();
    void UnwatchSend();
    void OnNetworkSendError();
    void OnRegisterSuccess(Ptr<AccountInfo> account);
    void OnRegisterError(int code);
    void OnUpdatePlayerSuccess(const engine::Json& changes);

    Ptr<AuthCallbackMsg> _lastLoginMsg;
    Ptr<RequestMessage> _pendingLogin;
    int _reloginCount = 0;
    bool _isReloginning = false;
    Ptr<RegisterRequest> _registerRequest;
    Ptr<UpdatePlayerRequest> _updatePlayerRequest;
    Ptr<GetLikeRequest> _getlikeRequest;
};

} // namespace Script
