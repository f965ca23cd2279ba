#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

/// The run's random numbers, which a test can seed. Not for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// From 0 to 1.
    static float Value();
    static float Range(float low, float high);
    /// `high` is left out; an empty range gives `low`.
    static int Range(int low, int high);
};

} // namespace engine
