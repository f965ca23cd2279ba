#pragma once

#include "core/Prelude.h"
#include "net/messages/CmdId.h"

namespace Script {

/// A command for the game server.
class RequestMessage : public Counted {
public:
    virtual CmdId GetCmdID() const = 0;
    /// Whether it waits its turn in the queue and drives the network events, or is posted quietly beside it.
    virtual bool IsHandleNetEvent() const { return true; }
    /// The envelope's "message".
    virtual engine::Json ToJson() const = 0;

protected:
    /// Leaves out those of the keys that hold null or 0.
    static engine::Json OmitEmpty(engine::Json object, std::initializer_list<std::string_view> keys);
};

/// The base of a request record `T` that sends its described fields.
template <class T, CmdId Id>
class Command : public RequestMessage {
public:
    CmdId GetCmdID() const override { return Id; }
    engine::Json ToJson() const override { return engine::TypeOf<T>().Write(static_cast<const T*>(this)); }
};

} // namespace Script
