#pragma once

#include "engine/base/Action.h"

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

/// A listener list: `opened += {this, &Door::OnOpened};` joins, `-=` leaves, `opened(3)` delivers.
///
/// Delivery runs in joining order on a snapshot, and allocates nothing. A listener that throws ends it.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    void operator+=(Listener listener) {
        if (!listener) return;
        std::vector<Listener>& listeners = Edit();
        if (listeners.size() == listeners.capacity())
            std::erase_if(listeners, std::mem_fn(&Listener::IsOrphaned));
        listeners.push_back(std::move(listener));
    }

    /// Takes out the last equal entry, if there is one.
    void operator-=(const Listener& listener) {
        const std::span<const Listener> listeners = Listeners();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found == listeners.rend()) return;
        const auto index = listeners.rend() - found - 1;
        std::vector<Listener>& edited = Edit();
        // Dropping the last hold on a target can run its destructor, so the list must be whole by then.
        const Listener removed = std::move(edited[index]);
        edited.erase(edited.begin() + index);
    }

    void operator()(Args... args) const {
        if (const auto snapshot = _listeners)
            for (const Listener& listener : *snapshot) listener(args...);
    }

    void Clear() { _listeners.reset(); }
    bool Contains(const Listener& listener) const { return std::ranges::count(Listeners(), listener) > 0; }
    explicit operator bool() const { return !Listeners().empty(); }
    std::span<const Listener> Listeners() const {
        return _listeners ? std::span<const Listener>(*_listeners) : std::span<const Listener>();
    }

private:
    std::vector<Listener>& Edit() {
        if (!_listeners)
            _listeners = std::make_shared<std::vector<Listener>>();
        else if (_listeners.use_count() > 1)
            _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        return *_listeners;
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
};

} // namespace engine
