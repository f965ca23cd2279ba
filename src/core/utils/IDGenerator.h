#pragma once

#include <cstdint>

namespace ZemCore {

/// Makes identifiers that are unique and grow with time. From the top: 42 bits of milliseconds, 5 of data
/// centre, 5 of machine, and 12 of sequence within the millisecond.
class IDGenerator {
public:
    /// Constructing one only sets the numbers that all share.
    explicit IDGenerator(std::int64_t machineId = 0, std::int64_t datacenterId = -1) {
        Generate(machineId, datacenterId);
    }

    /// A negative number leaves the present one; one above 31 throws.
    static void Generate(std::int64_t machineId, std::int64_t datacenterId);
    /// Throws while the clock is behind the last time used.
    static std::int64_t GetId();
};

} // namespace ZemCore
