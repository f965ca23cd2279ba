/*
 * Each frame reads the wheel's vertical part and raises the event with it, skipping the UI raycast
 * while the wheel is still.
 */
#include "core/input/WheelScrollRecognizer.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace ZemCore {

void WheelScrollRecognizer::OnFrame() {
    const float delta = engine::Input::Wheel().y;
    if (delta != 0 && engine::EventSystem::RaycastAll(engine::Input::PointerPosition()).empty())
        WheelScrollEvent(delta);
}

} // namespace ZemCore
