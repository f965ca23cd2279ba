/*
 * Compares two touches with their last positions and reports either a drag or a change of spread.
 */
#include "levels/stage/DoubleFinger.h"

#include "engine/input/Input.h"

namespace Script {

using engine::Input, engine::Touch, engine::TouchPhase;

void DoubleFinger::InitPosition() {
    const auto touches = Input::Touches();
    if (touches.size() != 2) return;
    _last = {touches[0].position, touches[1].position};
    deltalDoubleFingerDistance = 0;
}

void DoubleFinger::UpdatePosition() {
    const auto touches = Input::Touches();
    if (touches.size() != 2) return;
    const auto count = [&](TouchPhase phase) { return std::ranges::count(touches, phase, &Touch::phase); };
    // A new finger restarts the measurement, so its landing does not count as a pinch.
    if (count(TouchPhase::Began) > 0) return InitPosition();

    const float spread =
        glm::distance(touches[0].position, touches[1].position) - glm::distance(_last[0], _last[1]);
    const bool bothMoved = count(TouchPhase::Moved) == 2;
    // Overwrites _last, so the spread is taken before it.
    InitPosition();
    // A positive dot product means roughly the same direction: deltas (4, 0) and (2, 0) give a
    // drag of (3, 0).
    if (bothMoved && glm::dot(touches[0].delta, touches[1].delta) > 0) {
        deltalMove((touches[0].delta + touches[1].delta) * 0.5f);
        deltalScale(0);
    } else if (bothMoved || count(TouchPhase::Stationary) > 0) {
        deltalScale(deltalDoubleFingerDistance = spread);
    }
}

} // namespace Script
