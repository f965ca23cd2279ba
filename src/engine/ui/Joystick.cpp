/*
 * Turns the drag of one finger into a direction, which goes to onMove in each frame until the
 * finger lifts or the component is disabled.
 */
#include "engine/ui/Joystick.h"

namespace engine {

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("knob", &Joystick::knob).Field("deadZone", &Joystick::deadZone);
}

void Joystick::OnPointerDown(PointerEvent& event) {
    if (!_finger && event.button == PointerButton::Left) _finger = event.pointerId;
    OnDrag(event);
}

void Joystick::OnDrag(PointerEvent& event) {
    // Also turns away a second finger, or a press that did not take the stick.
    if (event.pointerId != _finger) return;
    const Rect base = Rectangle().LocalRect();
    const float reach = std::max(base.width / 2, 1.0f);
    Vec2 tilt = (Rectangle().ScreenToLocal(event.position) - base.Center()) / reach;
    // Shortens a tilt longer than 1 and leaves a smaller one alone: (3, 4) becomes (0.6, 0.8).
    tilt /= std::max(glm::length(tilt), 1.0f);
    if (knob) knob->SetAnchoredPosition(tilt * reach);
    _direction = glm::length(tilt) > deadZone ? tilt : Vec2();
}

void Joystick::OnPointerUp(PointerEvent& event) {
    if (event.pointerId == _finger) LetGo();
}

void Joystick::OnFrame() {
    if (_finger) onMove(_direction);
}

void Joystick::LetGo() {
    // Lifting and disabling both come here; the exchange lets onMoveEnd fire once for each hold.
    if (!std::exchange(_finger, std::nullopt)) return;
    if (knob) knob->SetAnchoredPosition({});
    onMoveEnd();
}

} // namespace engine
