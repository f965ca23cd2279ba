#pragma once

#include "net/protocol/NetManager.h"

namespace Script {

/// Reads the replies to one command into records. It takes that command over as it is made, and keeps it
/// until `NetManager::RemoveHandler` or a later handler, even if its owner drops it.
template <class T>
class NetResponseHandler : public Counted, public INetCallbackHandler {
public:
    explicit NetResponseHandler(CmdId cmd) : _cmdId(cmd) {}

    /// With the code and the server's own text.
    Event<int, const std::string&> OnErrorEvent;
    /// The record is empty if the server sent null.
    Event<Ptr<T>> OnSuccessEvent;
    /// That of the last successful reply.
    Ptr<T> receiveMessage;

    CmdId GetCmdId() const override { return _cmdId; }

    /// What came with the last refusal, or empty: a record of how things stand, at times.
    Ptr<T> refusalMessage;

    void ProcessRefusal(const engine::Json* message) override {
        refusalMessage = nullptr;
        if (message) refusalMessage = engine::FromJson<Ptr<T>>(*message);
    }

    bool ProcessError(int code, const std::string& errorMessage) override {
        OnErrorEvent(code, errorMessage);
        return false;
    }

    void ProcessMessage(const engine::Json* message) override {
        if (!message) return;
        receiveMessage = engine::FromJson<Ptr<T>>(*message);
        OnSuccessEvent(receiveMessage);
    }

protected:
    void OnMade() override { NetManager::GetInstance()->RegisterHandler(this); }

private:
    CmdId _cmdId;
};

} // namespace Script
