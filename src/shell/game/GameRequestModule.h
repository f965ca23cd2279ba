#pragma once

#include "net/messages/LevelMessages.h"
#include "net/messages/RewardMessages.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

/// Four commands that several screens send, and whose replies any of them may join. A failure reaches nobody.
class GameRequestModule : public GameModuleBase {
public:
    Event<Ptr<GetRemoteLevelCallbackMessage>> OnRemoteLevelCallback;
    Event<Ptr<GetPowerCallbackMessage>> OnGetPowerCallback;
    Event<Ptr<GetBuyPowerCallbackMessage>> OnBuyPowerCallback;
    Event<Ptr<GetShareCallbackMessage>> OnShareCallback;

    void GetRemoteLevel(Ptr<GetRemoteLevel1Message> message);
    void GetPowerMessage();
    void GetBuyPowerMessage();
    void GetShareMessage(int id);

private:
    /// The first request of a kind takes over its command's replies.
    template <class Reply>
    void Send(CmdId command, Ptr<RequestMessage> message, Event<Ptr<Reply>>& callback);

    List<CmdId> _handled;
};

} // namespace Script
