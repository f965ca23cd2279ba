#include "engine/anim/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

float Bounce(float t) {
    // Parabolas of one steepness, each centred on its hop.
    const auto hop = [u = (1 - t) * 2.75f](float centre, float height) {
        return height - (u - centre) * (u - centre);
    };
    return std::max({hop(0, 1), hop(1.5f, 0.25f), hop(2.25f, 0.0625f), hop(2.625f, 0.015625f)});
}

/// The "In" form of each family, in the order of the enumeration. The other two forms are mirrors of it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    &Bounce,
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
};

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Step) return 0;
    const unsigned index = static_cast<unsigned>(ease) - 1;
    if (index / 3 >= kFamilies.size()) return t;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
