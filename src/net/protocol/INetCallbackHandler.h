#pragma once

#include "core/Prelude.h"
#include "net/messages/CmdId.h"

namespace Script {

/// Takes the replies to one command.
class INetCallbackHandler {
public:
    virtual ~INetCallbackHandler() = default;

    virtual CmdId GetCmdId() const = 0;
    /// For a reply with an error code. The answer true has it go on as a success.
    virtual bool ProcessError(int code, const std::string& errorMessage) = 0;
    /// The record that came with a refusal, null when there is none; just before `ProcessError`. What this
    /// throws is noted in the log, and the refusal goes on.
    virtual void ProcessRefusal(const engine::Json* /*message*/) {}
    /// `message` is null for a reply that has none. What this throws is noted in the log, and the handler
    /// then hears of an unreadable reply through `ProcessError`.
    virtual void ProcessMessage(const engine::Json* message) = 0;
};

/// A handler that ignores whatever its subclass does not take up.
class NetCallbackHandle : public Counted, public INetCallbackHandler {
public:
    bool ProcessError(int /*code*/, const std::string& /*errorMessage*/) override { return false; }
    void ProcessMessage(const engine::Json* /*message*/) override {}
};

} // namespace Script
