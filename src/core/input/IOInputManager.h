#pragma once

#include "core/input/IIOInputExecutor.h"

namespace ZemCore {

/// Owns the object on which the input components live, and the executors that read them. Both start stopped.
class IOInputManager : public Counted {
public:
    /// The keyboard executor may be empty.
    IOInputManager(Ptr<IGestureExecutor> gestures, Ptr<IKeyboardExecutor> keyboard);

    void UpdateGestureHandler(Link<IGestureHandler> handler);
    void UpdateKeyboardHandler(Link<IkeyboardHandler> handler);
    void GestureEnabled(bool enabled);
    void KeyboardEnabled(bool enabled);

    template <class T>
    Ref<T> BindToIO() {
        return _inputObject->GetOrAddComponent<T>();
    }

private:
    Ptr<IGestureExecutor> _gestures;
    Ptr<IKeyboardExecutor> _keyboard;
    Ref<SceneObject> _inputObject;
};

} // namespace ZemCore
