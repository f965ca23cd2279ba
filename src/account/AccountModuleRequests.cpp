/*
 * Sends the account module's register, profile, board and like requests and turns the replies into
 * the module's events. Each request object is made on first use, gets its listeners then and is
 * kept for later calls. A call sends the command and then starts watching for a send error; the
 * reply's listener stops that watch before it changes CurrentAccount or raises an event. A send
 * error ends in an alert instead.
 */
#include "account/AccountModule.h"
#include "account/AccountRequests.h"
#include "engine/text/Localization.h"
#include "net/protocol/NetError.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"

namespace Script {

// The module owns its requests, so their listeners must not hold it in turn.

RegisterRequest& AccountModule::Registration() {
    // Listeners are added only when the object is made, so however many registrations are sent,
    // one reply reaches OnRegisterSuccess once.
    if (!_registerRequest) {
        _registerRequest = Make<RegisterRequest>();
        _registerRequest->RegisterSuccessEvent +=
            [this](Ptr<AccountInfo> account) { OnRegisterSuccess(account); };
        _registerRequest->RegisterErrorEvent += [this](int code) { OnRegisterError(code); };
    }
    return *_registerRequest;
}

void AccountModule::Register(const std::string& userName, const std::string& password) {
    Registration().Send(userName, password);
    WatchSend();
    // OnRegisterSuccess reads this to choose the login type, so it has to be set before the reply
    // is handled.
    accountRegisterType = AccountRegisterType::Acctount;
}

void AccountModule::Register(const std::string& userName, const std::string& password,
                             const std::string& code, AccountRegisterType registerType) {
    Registration().Send(userName, password, code, registerType);
    WatchSend();
    accountRegisterType = registerType;
}

void AccountModule::OnRegisterSuccess(Ptr<AccountInfo> account) {
    UnwatchSend();
    CurrentAccount = std::move(account);
    // ProcessMessage leaves the login type open, so the type kept by Register decides: Email and
    // Telephone keep their kind, and Acctount becomes Registered. It is set before the event, so
    // subscribers see it.
    CurrentAccount->LoginType = accountRegisterType == AccountRegisterType::Email ? AccountLoginType::Email
                                : accountRegisterType == AccountRegisterType::Telephone
                                    ? AccountLoginType::Telephone
                                    : AccountLoginType::Registered;
    RegisterSuccessEvent();
    // Reads CurrentAccount again after the event, so a subscriber must leave an account there.
    LocalStorageManager::GetInstance()->SetLastLoginType(CurrentAccount->LoginType);
}

void AccountModule::OnRegisterError(int code) {
    UnwatchSend();
    RegisterFailedEvent(
        NetError::GetTranslateErrorMessage(code, engine::Localization::Translate("注册失败")));
}

UpdatePlayerRequest& AccountModule::ProfileUpdate() {
    if (!_updatePlayerRequest) {
        _updatePlayerRequest = Make<UpdatePlayerRequest>();
        _updatePlayerRequest->OnSuccessEvent +=
            [this](const engine::Json& changes) { OnUpdatePlayerSuccess(changes); };
        _updatePlayerRequest->OnErrorEvent += [this](int code, const std::string& error) {
            UnwatchSend();
            UpdatePlayerFailedEvent(code, error);
        };
    }
    return *_updatePlayerRequest;
}

void AccountModule::UpdatePlayer(NullableString nickName, NullableString icon, NullableString roleImg,
                                 NullableString desc, NullableString roleEquip) {
    // Send takes the icon and role image before the nickname. All five arguments have the same
    // type, so a wrong order would still compile.
    ProfileUpdate().Send(icon, roleImg, nickName, desc, roleEquip);
    WatchSend();
}

void AccountModule::SetPlayerBoard(int board) {
    ProfileUpdate().SendBoard(board);
    WatchSend();
}

// Merges the changed fields into the account. A field missing from the object keeps its value:
// {"board":3} changes the board and nothing else. CurrentAccount must be set by then.
void AccountModule::OnUpdatePlayerSuccess(const engine::Json& changes) {
    UnwatchSend();
    if (!CurrentAccount->roleData) CurrentAccount->roleData = Make<Net::RoleData>();
    const auto take = [&]<class T>(const char* key, T& field) {
        if (const engine::Json* value = changes.Find(key)) field = engine::FromJson<T>(*value);
    };
    take("nickName", Role()->nickName);
    take("icon", Role()->icon);
    take("roleImg", Role()->roleImg);
    take("desc", Role()->desc);
    take("board", Role()->board);
    UpdatePlayerSuccessEvent(CurrentAccount);
}

void AccountModule::GetLike() {
    if (!_getlikeRequest) {
        _getlikeRequest = Make<GetLikeRequest>();
        _getlikeRequest->OnSuccessEvent += [this](Ptr<GetLikeCallbackMessage> likes) {
            UnwatchSend();
            GetLikeSuccessEvent(likes);
        };
        _getlikeRequest->OnErrorEvent += [this](int code, const std::string&) {
            UnwatchSend();
            GetLikeFailedEvent(code);
        };
    }
    _getlikeRequest->Send();
    WatchSend();
}

void AccountModule::WatchSend() {
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &AccountModule::OnNetworkSendError};
}

void AccountModule::UnwatchSend() {
    NetManager::GetInstance()->NetworkSendErrorEvent -= {this, &AccountModule::OnNetworkSendError};
}

void AccountModule::OnNetworkSendError() {
    // None of the module's failure events is raised here; the alert alone tells of the error.
    UnwatchSend();
    Alert::ShowWithKey(NetManager::GetInstance()->SendErrorTerm(), AlertShowType::OK_Cancel);
}

} // namespace Script
