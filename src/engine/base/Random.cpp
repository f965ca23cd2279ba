/*
 * Draws from one generator per run, seeded by the random device unless Seed is called.
 */
#include "engine/base/Random.h"

#include "engine/base/Run.h"

#include <random>

namespace engine {
namespace {

struct Generator : std::mt19937_64 {
    Generator() : std::mt19937_64(std::random_device()()) {}
};

} // namespace

void Random::Seed(std::uint64_t seed) { RunState<Generator>().seed(seed); }
// Keeps the top 24 bits, which a float holds exactly, so both 0 and 1 can come out.
float Random::Value() { return static_cast<float>(RunState<Generator>()() >> 40) / 0xFFFFFF; }
float Random::Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

int Random::Range(int low, int high) {
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(RunState<Generator>());
}

} // namespace engine
