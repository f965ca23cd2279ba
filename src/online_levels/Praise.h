#pragma once

#include "net/protocol/NetManager.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

struct PraiseInfo : Counted {
    int down = 0;
    /// 1 if the player's praise now stands.
    int voting = 0;
    int up = 0;

    static void Describe(engine::Type<PraiseInfo>& type);
};

/// Praises an online level, or takes the praise back: the reply says which.
class Praise : public GameModuleBase, public INetCallbackHandler {
public:
    using Success = Action<Ptr<PraiseInfo>>;
    using Failure = Action<int, const std::string&>;

    /// Calls one of the two, unless the command is thrown away unsent.
    void OnPraise(const std::string& id, Success praiseAction, Failure failAction);

    CmdId GetCmdId() const override { return CmdId::Praise; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnInited() override;

private:
    struct PraiseEvent {
        Ptr<RequestMessage> message;
        Success praiseAction;
        Failure failAction;
    };

    /// Takes the entry of that command off the queue; an empty one if it has none.
    PraiseEvent Take(const Ptr<RequestMessage>& message);

    List<PraiseEvent> praiseEvents;
};

} // namespace Script
