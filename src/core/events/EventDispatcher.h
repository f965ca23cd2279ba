#pragma once

#include "core/events/CoreEvent.h"

namespace ZemCore {

/// Listeners by event name, called at once and in joining order. A listener joins a name only once.
class EventDispatcher : public Counted {
public:
    using Listener = Action<const CoreEvent&>;

    virtual void AddEventListener(std::string_view name, Listener listener);
    virtual void RemoveListener(std::string_view name, const Listener& listener);
    virtual void DispatchEvent(const CoreEvent& event);

private:
    Map<std::string, Event<const CoreEvent&>> _listeners;
};

} // namespace ZemCore
