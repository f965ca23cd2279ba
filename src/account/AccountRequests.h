/*
 * Declares the handlers that send the register, profile and like commands and hand their replies
 * on as events. Two implement INetCallbackHandler themselves and register in OnMade; the third
 * leaves reply handling to NetResponseHandler and gives it the command's id. A caller adds its
 * listeners to the events first and then sends.
 */
#pragma once

#include "account/AccountInfo.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetResponseHandler.h"

namespace Script {

// The account module's requests. Each takes over the replies to its command as it is made.

class RegisterRequest : public Counted, public INetCallbackHandler {
public:
    /// Made from the last accepted reply.
    Ptr<AccountInfo> NewAccountInfo;
    Event<Ptr<AccountInfo>> RegisterSuccessEvent;
    // Carries the code alone; ProcessError drops the server's text.
    Event<int> RegisterErrorEvent;

    void Send(const std::string& userName, const std::string& password);
    void Send(const std::string& userName, const std::string& password, const std::string& code,
              AccountRegisterType type);

    CmdId GetCmdId() const override { return CmdId::Register; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnMade() override { NetManager::GetInstance()->RegisterHandler(this); }

private:
    // Password of the latest Send, needed again when the reply is turned into an account.
    std::string _pwd;
};

class UpdatePlayerRequest : public Counted, public INetCallbackHandler {
public:
    /// With an object of the fields that changed.
    Event<const engine::Json&> OnSuccessEvent;
    Event<int, const std::string&> OnErrorEvent;

    void Send(NullableString icon, NullableString roleImg, NullableString nickName, NullableString desc,
              NullableString roleEquip) const;
    void SendBoard(int board) const;

    // One id serves both Send and SendBoard.
    CmdId GetCmdId() const override { return CmdId::UpdatePlayerData; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    // The object is passed on as JSON, so a listener can tell a field that did not change from one
    // that became empty.
    void ProcessMessage(const engine::Json* message) override { OnSuccessEvent(engine::Required(message)); }

protected:
    void OnMade() override { NetManager::GetInstance()->RegisterHandler(this); }
};

class GetLikeRequest : public NetResponseHandler<GetLikeCallbackMessage> {
public:
    GetLikeRequest() : NetResponseHandler(CmdId::GetLikeMessage) {}

    void Send() const { NetManager::GetInstance()->SendCmdRequest(Make<GetLikeMessage>()); }
};

} // namespace Script
