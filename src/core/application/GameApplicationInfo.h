#pragma once

#include "core/Prelude.h"

namespace engine {
class Canvas;
class EventSystem;
} // namespace engine

namespace ZemCore {

class IGestureExecutor;
class IGestureHandler;
class IResourceLoader;

/// What the application is built from. It makes its own of whatever is left empty.
class GameApplicationInfo : public Counted {
public:
    Ref<engine::Camera> GameCamera;
    Ref<engine::Canvas> UiCanvas;
    Ref<SceneObject> Stage;
    Ref<engine::EventSystem> EventSystem;
    Ptr<IResourceLoader> GameResourcesLoader;
    Ptr<IGestureExecutor> GestureExecutor;
    Link<IGestureHandler> GestureHandler;
};

} // namespace ZemCore
