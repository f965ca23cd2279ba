/*
 * Times a press from the toggle's visual state changes. Entering the pressed state starts the
 * clock, a frame more than a second later raises the long press, and leaving the state after that
 * raises the cancel event.
 */
#include "core/widgets/LongPressToggle.h"

namespace ZemCore {

void LongPressToggle::Describe(engine::Type<LongPressToggle>& type) {
    type.Base<Toggle>()
        .Field("longPress", &LongPressToggle::longPress)
        .Field("longPressCancel", &LongPressToggle::longPressCancel);
}

void LongPressToggle::OnVisualState(engine::VisualState state, bool instant) {
    Toggle::OnVisualState(state, instant);
    _isPress = state == engine::VisualState::Pressed;
    _lastPressTime = engine::Time::Now();
    if (std::exchange(_activeLongPress, false) && !_isPress) longPressCancel();
}

void LongPressToggle::OnFrame() {
    if (!_isPress || _activeLongPress || engine::Time::Now() - _lastPressTime <= 1) return;
    _activeLongPress = true;
    longPress();
}

void LongPressToggle::OnDisabled() {
    // The flags are cleared before the base class runs, so a state change made while disabling
    // finds no long press to cancel.
    _isPress = _activeLongPress = false;
    Toggle::OnDisabled();
}

} // namespace ZemCore
