#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// An event that travels by name. It lives on the sender's stack: a listener copies what it wants to keep.
class CoreEvent {
public:
    explicit CoreEvent(std::string_view eventName) : _eventName(eventName) {}
    CoreEvent(const CoreEvent&) = default;
    CoreEvent& operator=(const CoreEvent&) = default;
    virtual ~CoreEvent() = default;

    virtual const std::string& GetEventName() const { return _eventName; }

    /// This event as a `T`; null if it is none.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
    /// This event as a `T`; throws if it is none.
    template <class T>
    const T& Cast() const {
        return dynamic_cast<const T&>(*this);
    }

private:
    std::string _eventName;
};

/// The base of the game's named events.
class CommonEvent : public CoreEvent {
public:
    explicit CommonEvent(std::string_view eventName) : CoreEvent(eventName) {
        if (eventName.empty()) engine::Fail("an event needs a name");
    }
};

} // namespace ZemCore
