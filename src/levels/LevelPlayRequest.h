#pragma once

#include "net/protocol/INetCallbackHandler.h"

namespace Script {

/// Tells the server that a level is about to be played, which it may refuse.
class LevelPlayRequest : public Counted, public INetCallbackHandler {
public:
    explicit LevelPlayRequest(int levelId) : _levelId(levelId) {}

    /// The callback gets (true, -1), or false with the server's code, or with 0 if there is no network.
    void Send(Action<bool, int> result);

    CmdId GetCmdId() const override { return CmdId::PlayGame; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnMade() override;

private:
    void OnNetUnavailable();
    void Finish(bool succeeded, int code);

    const int _levelId;
    Action<bool, int> _levelPlayResultEvent;
};

} // namespace Script
