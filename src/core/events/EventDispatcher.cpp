#include "core/events/EventDispatcher.h"

namespace ZemCore {

void EventDispatcher::AddEventListener(std::string_view name, Listener listener) {
    if (!listener) return;
    auto& listeners = _listeners.GetOrAdd(std::string(name));
    if (!listeners.Contains(listener)) listeners += std::move(listener);
}

void EventDispatcher::RemoveListener(std::string_view name, const Listener& listener) {
    const std::string key(name);
    auto* listeners = _listeners.Find(key);
    if (!listeners) return;
    *listeners -= listener;
    if (!*listeners) _listeners.Remove(key);
}

void EventDispatcher::DispatchEvent(const CoreEvent& event) {
    // A copy, since the last listener to leave takes the entry with it.
    _listeners.ValueOr(event.GetEventName())(event);
}

} // namespace ZemCore
