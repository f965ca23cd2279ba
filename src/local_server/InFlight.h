#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace local_server {

/// What the requests in flight hold together, in bytes: what has arrived of them, what is left of their
/// replies, and what an upload becomes while it is checked. While that is at its bound, the server reads no
/// further and starts no check.
class InFlight {
public:
    /// Those that wait for room at once: two, so that half of the server's workers are always free to
    /// answer what gives room back.
    static constexpr int kMostWaiting = 2;

    explicit InFlight(std::size_t bound) : _bound(bound) {}

    std::size_t Bound() const { return _bound; }
    std::size_t Held() const { return _held; }
    bool IsFull() const { return _held >= _bound; }
    /// The most held at once so far.
    std::size_t Peak() const { return _peak; }

    void Add(std::size_t bytes) { Raise(_held += bytes); }
    void Remove(std::size_t bytes) {
        _held -= bytes;
        if (_waiting > 0) {
            // Taken and let go, so that a waiter is either still looking or already waiting to be woken.
            {
                const std::scoped_lock lock(_mutex);
            }
            _roomMade.notify_all();
        }
    }
    /// Counts the bytes only if they fit beside what is held, and tells whether they did.
    bool TryAdd(std::size_t bytes) {
        for (std::size_t held = _held; held + bytes <= _bound;)
            if (_held.compare_exchange_weak(held, held + bytes)) {
                Raise(held + bytes);
                return true;
            }
        return false;
    }
    /// The same, waiting for room for as long as that, behind no more than a few others; false, counting
    /// nothing, if there was none by then or too many were waiting already.
    bool AddWithin(std::size_t bytes, std::chrono::milliseconds patience) {
        if (TryAdd(bytes)) return true;
        if (bytes > _bound) return false;
        if (++_waiting > kMostWaiting) {
            --_waiting;
            return false;
        }
        std::unique_lock lock(_mutex);
        const bool fits = _roomMade.wait_for(lock, patience, [&] { return TryAdd(bytes); });
        --_waiting;
        return fits;
    }

    /// Bytes counted by `TryAdd` or `AddWithin` until it ends.
    class Taken {
    public:
        Taken(InFlight& of, std::size_t bytes) : _of(of), _bytes(bytes) {}
        Taken(const Taken&) = delete;
        ~Taken() { _of.Remove(_bytes); }

    private:
        InFlight& _of;
        std::size_t _bytes;
    };

private:
    void Raise(std::size_t held) {
        for (std::size_t peak = _peak; held > peak && !_peak.compare_exchange_weak(peak, held);) {
        }
    }

    const std::size_t _bound;
    std::atomic<std::size_t> _held = 0, _peak = 0;
    std::atomic<int> _waiting = 0;
    std::mutex _mutex;
    std::condition_variable _roomMade;
};

} // namespace local_server
