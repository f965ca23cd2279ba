#pragma once

#include "engine/base/List.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <deque>

namespace engine::detail {

/// Which of some buttons are down, and which changed in this frame.
template <class Button>
struct Buttons {
    List<Button> held;
    List<Button> pressed;
    List<Button> released;

    /// False if the button was so already.
    bool Set(Button button, bool down) {
        if (held.Contains(button) == down) return false;
        down ? held.push_back(button) : void(held.Remove(button));
        (down ? pressed : released).push_back(button);
        return true;
    }
    void BeginFrame() {
        pressed.clear();
        released.clear();
    }
};

/// What `Input` reports, and how each event changes it.
class InputState {
public:
    void BeginFrame();
    Modifiers HeldModifiers() const;

    std::deque<InputEvent> queue;

    Buttons<Key> keys;
    Buttons<MouseButton> mouse;
    Buttons<int> gamepad;
    std::vector<KeyEvent> keyEvents;
    std::vector<Touch> touches;
    std::vector<std::string> droppedFiles;
    std::string typedText;
    std::string composition;
    Vec2 pointer{};
    Vec2 wheel{};
    bool isEnteringText = false;
    bool hasFocus = true;
    bool isSuspended = false;
    bool closeRequested = false;

private:
    /// What a touch comes from: a finger's number, or one of the mouse buttons.
    using Source = std::variant<std::int64_t, MouseButton>;

    /// Each answers false if the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const CompositionEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const GamepadEvent& event);
    bool Apply(const FileDropEvent& event);
    bool Apply(const FocusEvent& event);
    bool Apply(const SuspendEvent& event);
    bool Apply(const CloseEvent& event);

    Touch* TouchOf(const Source& source);
    bool IsAnyTouch(TouchPhase phase) const;
    Touch& BeginTouch(Source source, int id, Vec2 position);
    static void MoveTouch(Touch& touch, Vec2 position, float slack);

    /// One for each of `touches`.
    std::vector<Source> _sources;
};

} // namespace engine::detail
