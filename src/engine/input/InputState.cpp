#include "engine/input/InputState.h"

namespace engine::detail {

namespace {
/// A hand shakes a little while it clicks or taps, in pixels.
constexpr float kMouseSlack = 4;
constexpr float kFingerSlack = 8;
} // namespace

void InputState::BeginFrame() {
    keys.BeginFrame();
    mouse.BeginFrame();
    gamepad.BeginFrame();
    keyEvents.clear();
    droppedFiles.clear();
    typedText.clear();
    wheel = {};
    closeRequested = false;

    for (auto i = std::ssize(touches) - 1; i >= 0; --i) {
        if (touches[i].phase == TouchPhase::Ended) {
            touches.erase(touches.begin() + i);
            _sources.erase(_sources.begin() + i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].delta = {};
        }
    }

    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
        queue.pop_front();
}

Modifiers InputState::HeldModifiers() const {
    const auto either = [this](Key a, Key b) { return keys.held.Contains(a) || keys.held.Contains(b); };
    return {.shift = either(Key::LeftShift, Key::RightShift),
            .control = either(Key::LeftControl, Key::RightControl),
            .alt = either(Key::LeftAlt, Key::RightAlt),
            .command = either(Key::LeftCommand, Key::RightCommand)};
}

bool InputState::Apply(const KeyEvent& event) {
    if (event.key == Key::None) return true;
    // Keys and typed text are reported apart, so their order is kept by putting them into different frames.
    if (event.down && isEnteringText && !typedText.empty()) return false;
    const bool changed = keys.Set(event.key, event.down);
    if (changed || event.down) keyEvents.push_back({event.key, event.down, !changed, HeldModifiers()});
    return true;
}

bool InputState::Apply(const TextEvent& event) {
    typedText += event.text;
    composition.clear();
    return true;
}

bool InputState::Apply(const CompositionEvent& event) {
    composition = event.text;
    return true;
}

bool InputState::Apply(const MouseMoveEvent& event) {
    // A press or release is reported where it happened.
    if (!mouse.pressed.empty() || !mouse.released.empty()) return false;
    pointer = event.position;
    for (std::size_t i = 0; i < touches.size(); ++i)
        if (std::holds_alternative<MouseButton>(_sources[i])) MoveTouch(touches[i], pointer, kMouseSlack);
    return true;
}

bool InputState::Apply(const MouseButtonEvent& event) {
    if (mouse.pressed.Contains(event.button) || mouse.released.Contains(event.button)) return false;
    if (!mouse.Set(event.button, event.down)) return true;

    const int id = event.button == MouseButton::Left ? 0 : 1;
    if (Touch* touch = TouchOf(event.button))
        touch->phase = TouchPhase::Ended;
    else if (event.down && !std::ranges::count(touches, id, &Touch::id))
        BeginTouch(event.button, id, pointer).isSecondary = id != 0;
    return true;
}

bool InputState::Apply(const FingerEvent& event) {
    Touch* touch = TouchOf(event.finger);
    if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) return false;
    if (touch) {
        MoveTouch(*touch, event.position, kFingerSlack);
        if (!event.down) touch->phase = TouchPhase::Ended;
    } else {
        if (!event.down) return true;
        if (IsAnyTouch(TouchPhase::Ended)) return false;
        int id = 0;
        while (std::ranges::count(touches, id, &Touch::id)) ++id;
        touch = &BeginTouch(event.finger, id, event.position);
    }
    if (touch->id == 0) {
        pointer = touch->position;
        mouse.Set(MouseButton::Left, event.down);
    }
    return true;
}

bool InputState::Apply(const WheelEvent& event) {
    wheel += event.delta;
    return true;
}

bool InputState::Apply(const GamepadEvent& event) {
    gamepad.Set(event.button, event.down);
    return true;
}

bool InputState::Apply(const FileDropEvent& event) {
    droppedFiles.push_back(event.path);
    return true;
}

bool InputState::Apply(const FocusEvent& event) {
    if (!event.focused) {
        if (IsAnyTouch(TouchPhase::Began)) return false;
        while (!keys.held.empty()) Apply(KeyEvent{keys.held.back(), false});
        while (!mouse.held.empty()) mouse.Set(mouse.held.back(), false);
        while (!gamepad.held.empty()) gamepad.Set(gamepad.held.back(), false);
        for (Touch& touch : touches) touch.phase = TouchPhase::Ended;
        composition.clear();
    } else if (IsAnyTouch(TouchPhase::Ended)) {
        return false;
    }
    hasFocus = event.focused;
    return true;
}

bool InputState::Apply(const SuspendEvent& event) {
    isSuspended = event.suspended;
    return true;
}

bool InputState::Apply(const CloseEvent&) {
    closeRequested = true;
    return true;
}

Touch* InputState::TouchOf(const Source& source) {
    const auto found = std::ranges::find(_sources, source);
    return found == _sources.end() ? nullptr : &touches[found - _sources.begin()];
}

bool InputState::IsAnyTouch(TouchPhase phase) const {
    return std::ranges::count(touches, phase, &Touch::phase) > 0;
}

Touch& InputState::BeginTouch(Source source, int id, Vec2 position) {
    _sources.push_back(source);
    return touches.emplace_back(Touch{.id = id, .position = position, .startPosition = position});
}

void InputState::MoveTouch(Touch& touch, Vec2 position, float slack) {
    const bool atStart = touch.position == touch.startPosition;
    if (position == touch.position || (atStart && glm::distance(position, touch.position) <= slack)) return;
    touch.delta += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

} // namespace engine::detail
