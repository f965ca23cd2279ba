#pragma once

#include <atomic>
#include <cstddef>

namespace local_server {

/// What the requests in flight hold together, in bytes: what has arrived of them, and what is left of their
/// replies. While that is at its bound, the server reads no further.
class InFlight {
public:
    explicit InFlight(std::size_t bound) : _bound(bound) {}

    std::size_t Bound() const { return _bound; }
    std::size_t Held() const { return _held; }
    bool IsFull() const { return _held >= _bound; }
    /// The most held at once so far.
    std::size_t Peak() const { return _peak; }

    void Add(std::size_t bytes) { Raise(_held += bytes); }
    void Remove(std::size_t bytes) { _held -= bytes; }

private:
    void Raise(std::size_t held) {
        for (std::size_t peak = _peak; held > peak && !_peak.compare_exchange_weak(peak, held);) {
        }
    }

    const std::size_t _bound;
    std::atomic<std::size_t> _held = 0, _peak = 0;
};

} // namespace local_server
