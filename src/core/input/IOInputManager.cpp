/*
 * Creates the input object, binds the executors to it and forwards receivers and switches to them.
 */
#include "core/input/IOInputManager.h"

namespace ZemCore {

IOInputManager::IOInputManager(Ptr<IGestureExecutor> gestures, Ptr<IKeyboardExecutor> keyboard)
    : _gestures(std::move(gestures)),
      _keyboard(std::move(keyboard)),
      _inputObject(SceneObject::Create("IOObject")) {
    // Binding comes first, since an executor's `Start` joins the events of components that
    // `BindTo` adds.
    _gestures->BindTo(_inputObject);
    if (_keyboard) _keyboard->BindTo(_inputObject);
}

void IOInputManager::UpdateGestureHandler(Link<IGestureHandler> handler) {
    _gestures->UpdateGestureHandler(std::move(handler));
}

void IOInputManager::UpdateKeyboardHandler(Link<IkeyboardHandler> handler) {
    if (_keyboard) _keyboard->UpdateKeyboardHandler(std::move(handler));
}

// Calls add up: enabling twice needs disabling twice.
void IOInputManager::GestureEnabled(bool enabled) { enabled ? _gestures->Start() : _gestures->Stop(); }

void IOInputManager::KeyboardEnabled(bool enabled) {
    if (_keyboard) enabled ? _keyboard->Start() : _keyboard->Stop();
}

} // namespace ZemCore
