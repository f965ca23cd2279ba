#pragma once

#include "core/Prelude.h"
#include "shell/game/GameStateDefine.h"

#include <typeindex>

namespace ZemCore {
class GameApplication;
}

namespace Script {

class DataAnalysisCenter;
class GameModuleBase;
class GameState;
class LoadingManagerBase;
class ManagerBase;

/// Starts the game in one fixed order, and owns its managers, modules, application and state machine for the
/// run.
class GameManager : public Counted {
public:
    static GameManager* GetInstance();

    /// Runs start-up as far as the loading of resources, whose end runs the rest.
    void Init();
    /// Ends the run with that message, for a part of start-up that cannot go on.
    static void AbortStartUp(std::string_view reason);

    /// Start-up raises each of these once, in this order.
    Event<> GameApplicationCreatedEvent;
    Event<> GameLoadedEvent;
    Event<> GameApplicationInitedEvent;
    Event<> GameModuleInited;
    Event<> GameInitedEvent;

    Event<GameStateDefine> GameStateChangedEvent;

    Ptr<DataAnalysisCenter> AnalysisCenter;

    bool HasLoaded() const { return _hasLoaded; }
    /// Null until it has been created.
    GameApplication* GetApplication() const { return _application.Get(); }
    GameStateDefine GetCurrentState() const;

    /// Both look for exactly `T`, and give null until it has been registered.
    template <class T>
    T* GetManager() const {
        return static_cast<T*>(_managers.ValueOr(typeid(T)).Get());
    }
    template <class T>
    T* GetModule() const {
        return static_cast<T*>(_modules.ValueOr(typeid(T)).Get());
    }

    /// Throws for another manager of a class that is registered.
    void AddManager(Ptr<ManagerBase> manager);
    /// Registers and initialises the module, unless one of its class is registered.
    void AddModule(Ptr<GameModuleBase> module);
    /// By class, in the order in which they were registered and so initialised.
    const Map<std::type_index, Ptr<GameModuleBase>>& GetModules() const { return _modules; }

private:
    void BeginStartUp();
    void InitGameSetting();
    void InitManager();
    void InitLoadingManager();
    void CreateApplication();
    void LoadingComplete();
    void FinishStartUp();
    void InitGameApplication();
    void GameApplicationInited();
    void InitModule();
    void InitState();
    void StateChanged(GameStateDefine state) const { GameStateChangedEvent(state); }

    Ptr<GameApplication> _application;
    Ptr<LoadingManagerBase> _loadingManager;
    Map<std::type_index, Ptr<ManagerBase>> _managers;
    Map<std::type_index, Ptr<GameModuleBase>> _modules;
    Ptr<GameState> _gameState;
    bool _hasLoaded = false;
};

/// The module of that class, for code that cannot run without it.
template <class T>
T& RequireModule() {
    return engine::Required(GameManager::GetInstance()->GetModule<T>());
}

} // namespace Script
