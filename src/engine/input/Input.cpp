#include "engine/input/Input.h"

#include "engine/base/Run.h"
#include "engine/input/Devices.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
detail::InputState& State() { return RunState<detail::InputState>(); }
} // namespace

void Input::Post(InputEvent event) { State().queue.push_back(std::move(event)); }
void Input::PollDevices() { RunState<detail::Devices>().Poll(); }
void Input::BeginFrame() { State().BeginFrame(); }

bool Input::IsHeld(Key key) { return State().keys.held.Contains(key); }
bool Input::WasPressed(Key key) { return State().keys.pressed.Contains(key); }
bool Input::WasReleased(Key key) { return State().keys.released.Contains(key); }
Modifiers Input::HeldModifiers() { return State().HeldModifiers(); }
std::span<const KeyEvent> Input::KeyEvents() { return State().keyEvents; }

Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::IsHeld(MouseButton button) { return State().mouse.held.Contains(button); }
bool Input::WasPressed(MouseButton button) { return State().mouse.pressed.Contains(button); }
bool Input::WasReleased(MouseButton button) { return State().mouse.released.Contains(button); }
Vec2 Input::Wheel() { return State().wheel; }
std::span<const Touch> Input::Touches() { return State().touches; }

const std::string& Input::TypedText() { return State().typedText; }
const std::string& Input::Composition() { return State().composition; }
bool Input::IsEnteringText() { return State().isEnteringText; }

void Input::BeginTextEntry(Rect field) {
    State().isEnteringText = true;
    detail::Devices::SetTextField(field);
}

void Input::EndTextEntry() {
    State().isEnteringText = false;
    State().composition.clear();
    detail::Devices::SetTextField(std::nullopt);
}

bool Input::WasGamepadPressed(int button) { return State().gamepad.pressed.Contains(button); }
bool Input::WasGamepadReleased(int button) { return State().gamepad.released.Contains(button); }

std::span<const std::string> Input::DroppedFiles() { return State().droppedFiles; }
bool Input::HasFocus() { return State().hasFocus; }
bool Input::IsSuspended() { return State().isSuspended; }
bool Input::CloseRequested() { return State().closeRequested; }

} // namespace engine
