#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or a mouse button that stands in for one. It is seen for at least two frames.
struct Touch {
    /// The lowest number that was free when it began. The left button is 0; the right and middle one are 1.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 startPosition{};
    /// The movement since the last frame.
    Vec2 delta{};
    /// The right or middle button: a second finger that presses no control, taps nothing and drags by itself.
    bool isSecondary = false;
};

} // namespace engine
