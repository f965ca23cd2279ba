#include "engine/input/Devices.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL.h>

namespace engine::detail {

namespace {

constexpr std::pair<SDL_Keycode, Key> kSpecialKeys[] = {
    {SDLK_UP, Key::UpArrow},        {SDLK_DOWN, Key::DownArrow},
    {SDLK_RIGHT, Key::RightArrow},  {SDLK_LEFT, Key::LeftArrow},
    {SDLK_INSERT, Key::Insert},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_LSHIFT, Key::LeftShift},  {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},      {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftCommand},  {SDLK_RGUI, Key::RightCommand},
    {SDLK_AC_BACK, Key::Escape},
};

Key KeyOf(const SDL_Keysym& symbol) {
    if (symbol.sym < 128) return Key{symbol.sym};
    if (symbol.sym >= SDLK_F1 && symbol.sym <= SDLK_F12)
        return Key{static_cast<int>(Key::F1) + symbol.sym - SDLK_F1};
    for (const auto& [code, key] : kSpecialKeys)
        if (code == symbol.sym) return key;
    // On a layout of other letters, the key is named after its place.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return Key{'a' + symbol.scancode - SDL_SCANCODE_A};
    return Key::None;
}

/// Pixels per unit of the window system's coordinates.
float PixelScale(SDL_Window* window) {
    int width = 0;
    if (window) SDL_GetWindowSize(window, &width, nullptr);
    return width > 0 ? static_cast<float>(Display::Size().x) / static_cast<float>(width) : 1;
}

void PostMouseMove(Uint32 window, int x, int y) {
    const Vec2 fromTop = Vec2(x, y) * PixelScale(SDL_GetWindowFromID(window));
    Input::Post(MouseMoveEvent{{fromTop.x, static_cast<float>(Display::Size().y - 1) - fromTop.y}});
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    PostMouseMove(event.windowID, event.x, event.y);
    Input::Post(MouseButtonEvent{button, event.state == SDL_PRESSED});
}

void PostFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Display::Size());
    Input::Post(FingerEvent{event.fingerId, position, event.type != SDL_FINGERUP});
}

void Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Input::Post(KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
    case SDL_TEXTEDITING: return Input::Post(CompositionEvent{event.edit.text});
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            PostMouseMove(event.motion.windowID, event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return PostFinger(event.tfinger);
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
        return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return Input::Post(GamepadEvent{event.cbutton.button, event.cbutton.state == SDL_PRESSED});
    case SDL_DROPFILE: Input::Post(FileDropEvent{event.drop.file}); [[fallthrough]];
    case SDL_DROPTEXT: return SDL_free(event.drop.file);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::Post(FocusEvent{true});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post(FocusEvent{false});
        return;
    case SDL_APP_WILLENTERBACKGROUND: return Input::Post(SuspendEvent{true});
    case SDL_APP_DIDENTERFOREGROUND: return Input::Post(SuspendEvent{false});
    case SDL_QUIT: return Input::Post(CloseEvent{});
    default: return;
    }
}

} // namespace

Devices::~Devices() {
    if (_isStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::Poll() {
    if (Display::IsHeadless()) return;
    if (!std::exchange(_isStarted, true)) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepads: {}", SDL_GetError());
        // An input method would swallow the keys that steer the game.
        if (!Input::IsEnteringText()) SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
}

void Devices::SetTextField(std::optional<Rect> field) {
    if (Display::IsHeadless()) return;
    if (!field) return SDL_StopTextInput();

    const float scale = PixelScale(SDL_GetKeyboardFocus());
    const float top = static_cast<float>(Display::Size().y) - field->Max().y;
    SDL_Rect area{RoundToInt(field->x / scale), RoundToInt(top / scale), RoundToInt(field->width / scale),
                  RoundToInt(field->height / scale)};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

} // namespace engine::detail
