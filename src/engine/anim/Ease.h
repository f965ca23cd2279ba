#pragma once

#include <array>

namespace engine {

/// The shape of a change over time. `Custom` stands for a `Curve` that is given beside it.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,          InQuad, OutQuad, InOutQuad,    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,       InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,          InBack, OutBack, InOutBack,    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    Step, Custom,
};

constexpr auto EnumNames(Ease) {
    return std::array{
        "Linear",
        "InSine", "OutSine", "InOutSine",    "InQuad", "OutQuad", "InOutQuad",    "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",    "InBack", "OutBack", "InOutBack",    "InBounce", "OutBounce", "InOutBounce",
        "InElastic", "OutElastic", "InOutElastic",
        "Step", "Custom"};
}
// clang-format on

/// Exactly 0 up to t = 0 and exactly 1 from t = 1 on.
float Evaluate(Ease ease, float t);

} // namespace engine
