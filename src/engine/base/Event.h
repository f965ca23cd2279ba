#pragma once

#include "engine/base/Action.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

/// A list shared by the handles that copy it, as a `shared_ptr` would share it, in one pointer: a level
/// holds a few events in each of its objects, and most of them never have a listener.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(const SharedList& other) : _block(other._block) {
        if (_block) _block->holders.fetch_add(1, std::memory_order_relaxed);
    }
    SharedList(SharedList&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
    SharedList& operator=(SharedList other) noexcept {
        std::swap(_block, other._block);
        return *this;
    }
    ~SharedList() { reset(); }

    explicit operator bool() const { return _block; }
    const std::vector<T>& operator*() const { return _block->items; }
    std::vector<T>& operator*() { return _block->items; }
    bool IsShared() const { return _block && _block->holders.load(std::memory_order_acquire) > 1; }

    static SharedList Make(std::vector<T> items = {}) {
        SharedList made;
        made._block = new Block{.items = std::move(items)};
        return made;
    }
    void reset() {
        if (Block* block = std::exchange(_block, nullptr);
            block && block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete block;
    }

private:
    struct Block {
        std::atomic<int> holders = 1;
        std::vector<T> items;
    };
    Block* _block = nullptr;
};

} // namespace detail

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
        if (const detail::SharedList<Listener> snapshot = _listeners)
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
            _listeners = detail::SharedList<Listener>::Make();
        else if (_listeners.IsShared())
            _listeners = detail::SharedList<Listener>::Make(*_listeners);
        return *_listeners;
    }

    detail::SharedList<Listener> _listeners;
};

} // namespace engine
