#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <variant>

namespace engine {

// Positions are screen pixels from the lower left corner.

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool command = false;
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    /// These two are worked out from the keys already held; whoever posts the event leaves them alone.
    bool repeat = false;
    Modifiers modifiers;
};

/// Finished text, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The text that an input method is still putting together.
struct CompositionEvent {
    std::string text;
};

enum class MouseButton { Left, Right, Middle };

struct MouseMoveEvent {
    Vec2 position{};
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
};

/// In notches; y is positive away from the user.
struct WheelEvent {
    Vec2 delta{};
};

/// A finger of a touch screen lands, moves (`down` again) or lifts.
struct FingerEvent {
    std::int64_t finger = 0;
    Vec2 position{};
    bool down = true;
};

/// Buttons 0 to 3 are the lower, right, left and upper face button.
struct GamepadEvent {
    int button = 0;
    bool down = true;
};

struct FileDropEvent {
    std::string path;
};

struct FocusEvent {
    bool focused = true;
};

/// The program is sent to the background of a phone, or comes back.
struct SuspendEvent {
    bool suspended = true;
};

struct CloseEvent {};

using InputEvent =
    std::variant<KeyEvent, TextEvent, CompositionEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent,
                 FingerEvent, GamepadEvent, FileDropEvent, FocusEvent, SuspendEvent, CloseEvent>;

} // namespace engine
