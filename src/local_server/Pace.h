#pragma once

#include "engine/base/Map.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace local_server {

/// How often each caller may do something: a few times at once, then once an interval, as though from a
/// bucket of turns that fills again at that rate.
class Pace {
public:
    Pace(std::int64_t turns, std::int64_t intervalMs) : _turns(turns), _intervalMs(intervalMs) {}

    /// Whether the caller has a turn left.
    bool Has(const std::string& caller, std::int64_t nowMs) const {
        return std::max(_full.ValueOr(caller), nowMs) - nowMs <= (_turns - 1) * _intervalMs;
    }
    /// Takes one of the caller's turns; false, taking nothing, if none is left.
    bool Take(const std::string& caller, std::int64_t nowMs) {
        if (!Has(caller, nowMs)) return false;
        // When all of the caller's turns will be back.
        std::int64_t& full = _full.GetOrAdd(caller);
        full = std::max(full, nowMs) + _intervalMs;
        return true;
    }

private:
    std::int64_t _turns, _intervalMs;
    engine::Map<std::string, std::int64_t> _full;
};

} // namespace local_server
