/*
 * Sends four kinds of request and passes each successful reply to the public event of its kind.
 * The public methods build or take a message and leave the rest to Send, which installs one reply
 * handler per command.
 */
#include "shell/game/GameRequestModule.h"

#include "net/protocol/NetResponseHandler.h"

namespace Script {

template <class Reply>
void GameRequestModule::Send(CmdId command, Ptr<RequestMessage> message, Event<Ptr<Reply>>& callback) {
    // A second GetPowerMessage finds its command listed and just sends; another handler would
    // raise the event twice for one reply.
    if (!_handled.Contains(command)) {
        _handled.push_back(command);
        Make<NetResponseHandler<Reply>>(command)->OnSuccessEvent +=
            {this, [&callback](const Ptr<Reply>& reply) { callback(reply); }};
    }
    NetManager::GetInstance()->SendCmdRequest(std::move(message));
}

void GameRequestModule::GetRemoteLevel(Ptr<GetRemoteLevel1Message> message) {
    Send(CmdId::RemoteLevel1, message, OnRemoteLevelCallback);
}

void GameRequestModule::GetPowerMessage() {
    Send(CmdId::GetPowerMessage, Make<Script::GetPowerMessage>(), OnGetPowerCallback);
}

void GameRequestModule::GetBuyPowerMessage() {
    Send(CmdId::GetBuyPowerMessage, Make<Script::GetBuyPowerMessage>(), OnBuyPowerCallback);
}

void GameRequestModule::GetShareMessage(int id) {
    const auto message = Make<Script::GetShareMessage>();
    message->id = id;
    Send(CmdId::ShareMessage, message, OnShareCallback);
}

} // namespace Script
