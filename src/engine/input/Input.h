#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <span>

namespace engine {

/// What the player does, as of this frame. "Was" means since the previous frame.
class Input {
public:
    /// The one way in, for devices and tests alike. The event takes effect at the next `BeginFrame`; a
    /// button's or finger's second change waits a frame longer, so that no click is too quick to be seen.
    static void Post(InputEvent event);
    /// Posts what the window system and the gamepads have to report. Does nothing without a window.
    static void PollDevices();
    static void BeginFrame();

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    static Modifiers HeldModifiers();
    /// This frame's presses, repeats and releases, in order.
    static std::span<const KeyEvent> KeyEvents();

    /// The first finger acts as the mouse with its left button.
    static Vec2 PointerPosition();
    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);
    /// In notches; y is positive away from the user.
    static Vec2 Wheel();
    /// Oldest first. A mouse press stays where it began until the mouse has moved a few pixels.
    static std::span<const Touch> Touches();

    /// This frame's typed text, in UTF-8.
    static const std::string& TypedText();
    static const std::string& Composition();
    /// Switches the input method on, with its candidate window beside `field`.
    static void BeginTextEntry(Rect field);
    static void EndTextEntry();
    /// While true, keys belong to a text field.
    static bool IsEnteringText();

    static bool WasGamepadPressed(int button);
    static bool WasGamepadReleased(int button);

    /// The paths of the files dropped onto the window in this frame.
    static std::span<const std::string> DroppedFiles();
    /// Losing the focus releases everything that is held.
    static bool HasFocus();
    static bool IsSuspended();
    /// True for the one frame in which the user asks to close the window.
    static bool CloseRequested();
};

} // namespace engine
