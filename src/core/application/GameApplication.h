#pragma once

#include "core/application/GameApplicationConfig.h"
#include "core/application/GameApplicationInfo.h"
#include "core/application/ITaskExecutor.h"
#include "core/events/EventDispatcher.h"
#include "core/input/IOInputManager.h"

namespace ZemCore {

class Audio;
class GameCamera;
class ObjectHolder;
class Stage;
class UICanvas;

/// The root of the framework. Timers, tasks, the resource loader and the object registry work from its
/// construction on; the modules and input from `InitConfig` on, and asking for one earlier gives an empty
/// pointer.
class GameApplication : public EventDispatcher {
public:
    explicit GameApplication(Ptr<GameApplicationInfo> info);
    ~GameApplication() override;

    /// The application built last; null before that.
    static GameApplication* CurrentApplication();
    /// The same, for code that cannot run without one.
    static GameApplication& Current() { return engine::Required(CurrentApplication()); }

    /// Only the first call counts.
    void InitConfig(Ptr<ZemCore::GameApplicationConfig> config);

    const Ptr<ZemCore::GameApplicationConfig>& GameApplicationConfig() const { return _config; }
    const Ptr<GameCamera>& AppCamera() const { return _camera; }
    const Ptr<Stage>& AppStage() const { return _stage; }
    const Ptr<UICanvas>& AppUiCanvas() const { return _uiCanvas; }
    const Ptr<Audio>& AppAudio() const { return _audio; }
    const Ptr<ZemCore::ObjectHolder>& ObjectHolder() const { return _objectHolder; }
    const Ptr<ZemCore::ObjectHolder>& GetObjectHolder() const { return _objectHolder; }
    const Ptr<IResourceLoader>& GetGameResourcesLoader() const { return _resourceLoader; }
    const Link<ITaskExecutor>& GetTaskExecutor() const { return _controller; }

    void UpdateGestureHandler(Link<IGestureHandler> handler) { _input->UpdateGestureHandler(handler); }
    void UpdateKeyboardHandler(Link<IkeyboardHandler> handler) { _input->UpdateKeyboardHandler(handler); }
    void SetGestureEnabled(bool enabled) { _input->GestureEnabled(enabled); }
    void SetKeyboardEnabled(bool enabled) { _input->KeyboardEnabled(enabled); }
    template <class T>
    Ref<T> BindToIOInput() {
        return _input->BindToIO<T>();
    }

    void FocusApplication(bool hasFocus) const { ApplicationFocusEvent(hasFocus); }
    void PauseApplication(bool paused) const { ApplicationPauseEvent(paused); }
    void QuitApplication() const { ApplicationQuitEvent(); }

    Event<> ConfigInited;
    Event<bool> ApplicationFocusEvent;
    Event<bool> ApplicationPauseEvent;
    Event<> ApplicationQuitEvent;

private:
    void InitController();
    void InitNeededManager();
    void InitModule();
    void InitManager();

    Ptr<GameApplicationInfo> _info;
    Ptr<ZemCore::GameApplicationConfig> _config;
    Link<ITaskExecutor> _controller;
    Ptr<IResourceLoader> _resourceLoader;
    Ptr<ZemCore::ObjectHolder> _objectHolder;
    Ptr<GameCamera> _camera;
    Ptr<Stage> _stage;
    Ptr<UICanvas> _uiCanvas;
    Ptr<Audio> _audio;
    Ptr<IOInputManager> _input;
    bool _configured = false;
};

} // namespace ZemCore
