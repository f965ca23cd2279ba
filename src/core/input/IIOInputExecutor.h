#pragma once

#include "core/input/IGestureHandler.h"
#include "core/input/IkeyboardHandler.h"

namespace ZemCore {

/// Forwards what its input components recognise, once for each `Start` that no `Stop` has undone.
class IIOInputExecutor {
public:
    virtual ~IIOInputExecutor() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Puts the input components on the object.
    virtual void BindTo(Ref<SceneObject> inputObject) = 0;
};

class IGestureExecutor : public IIOInputExecutor {
public:
    virtual void UpdateGestureHandler(Link<IGestureHandler> handler) = 0;
};

class IKeyboardExecutor : public IIOInputExecutor {
public:
    virtual void UpdateKeyboardHandler(Link<IkeyboardHandler> handler) = 0;
};

} // namespace ZemCore
