#pragma once

#include "shell/game/GameManager.h"

namespace Script {

/// A service with one instance, made at its first use. Among managers, each hook runs in the order of their
/// making.
class ManagerBase : public Counted {
public:
    template <class T>
    T* GetManager() const {
        return _gameManager->GetManager<T>();
    }
    template <class T>
    T* GetModule() const {
        return _gameManager->GetModule<T>();
    }

protected:
    ManagerBase();

    /// In the order in which start-up reaches them.
    virtual void OnGameApplicationCreated() { _gameApplication = _gameManager->GetApplication(); }
    virtual void OnGameLoaded() {}
    virtual void OnGameApplicationInited() {}
    virtual void OnGameModuleInited() {}
    virtual void OnGameInited() {}

    GameManager* const _gameManager = GameManager::GetInstance();
    GameApplication* _gameApplication = nullptr;
};

} // namespace Script
