#pragma once

#include "core/Prelude.h"

namespace Script {

/// Tells a pinch from a two-finger drag. It acts only while exactly two touches are down.
class DoubleFinger {
public:
    /// The change of the fingers' distance, and their mean move, in pixels.
    Event<float> deltalScale;
    Event<Vec2> deltalMove;
    float deltalDoubleFingerDistance = 0;

    void InitPosition();
    void UpdatePosition();

private:
    std::array<Vec2, 2> _last{};
};

} // namespace Script
