/*
 * Turns an object by an angle that follows a sine wave, starting from the same rotation and phase
 * at each enabling.
 */
#include "core/widgets/Spinners.h"

namespace ZemCore {

void RotationSelf::Describe(engine::Type<RotationSelf>& type) {
    type.Field("speed", &RotationSelf::speed).Field("isClockwise", &RotationSelf::isClockwise);
}

void RotationSelf::OnEnabled() {
    Owner()->SetLocalEuler({});
    _currentPI = -engine::kPi / 2;
}

void RotationSelf::OnStep() {
    _currentPI += engine::Time::FixedDelta() * engine::kPi;
    // At a speed of 10 a step turns between -1 and 19 degrees, so each surge begins slightly
    // backwards.
    const float degrees = speed * (std::sin(_currentPI) + 0.9f);
    Owner()->Rotate({0, 0, isClockwise ? -degrees : degrees});
}

} // namespace ZemCore
