/*
 * Builds and sends the register and profile commands through NetManager and turns their replies
 * into events. Registration keeps one piece of state between the two: the password is stored at
 * sending, and ProcessMessage puts it into the new account.
 */
#include "account/AccountRequests.h"

#include "net/messages/AccountMessages.h"

namespace Script {

void RegisterRequest::Send(const std::string& userName, const std::string& password) {
    _pwd = password;
    NetManager::GetInstance()->SendCmdRequest(Make<RegisterMessage>(userName, password));
}

void RegisterRequest::Send(const std::string& userName, const std::string& password, const std::string& code,
                           AccountRegisterType type) {
    _pwd = password;
    NetManager::GetInstance()->SendCmdRequest(Make<RegisterMessage>(userName, password, code, type));
}

bool RegisterRequest::ProcessError(int code, const std::string& /*errorMessage*/) {
    RegisterErrorEvent(code);
    return false;
}

void RegisterRequest::ProcessMessage(const engine::Json* message) {
    const auto reply = engine::FromJson<Ptr<RegisterCallbackMessage>>(engine::Required(message));
    // NewAccountInfo and the event share this one object, so what a subscriber changes, such as
    // LoginType in AccountModule, shows in both. Id comes from accName and Index from accId, which
    // is easy to mix up.
    const Ptr<AccountInfo> account = Make<AccountInfo>();
    account->Id = reply->accName;
    account->Index = reply->accId;
    account->phone = reply->phone;
    account->email = reply->email;
    account->Password = _pwd;
    NewAccountInfo = account;
    RegisterSuccessEvent(account);
}

void UpdatePlayerRequest::Send(NullableString icon, NullableString roleImg, NullableString nickName,
                               NullableString desc, NullableString roleEquip) const {
    NetManager::GetInstance()->SendCmdRequest(
        Make<UpdatePlayerMessage>(icon, roleImg, nickName, desc, roleEquip));
}

void UpdatePlayerRequest::SendBoard(int board) const {
    // The board has a message type of its own, but no event of its own.
    NetManager::GetInstance()->SendCmdRequest(Make<SetPlayerBoardMessage>(board));
}

bool UpdatePlayerRequest::ProcessError(int code, const std::string& errorMessage) {
    OnErrorEvent(code, errorMessage);
    return false;
}

} // namespace Script
