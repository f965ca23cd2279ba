#pragma once

#include "shell/game/GameManager.h"

namespace Script {

/// A service that start-up creates once the game has loaded.
class GameModuleBase : public Counted {
public:
    /// Only the first call counts.
    GameModuleBase* Init();

    template <class T>
    T* GetManager() const {
        return _gameManager->GetManager<T>();
    }
    template <class T>
    T* GetModule() const {
        return _gameManager->GetModule<T>();
    }

protected:
    /// Can reach every manager, and the modules that were registered before this one.
    virtual void OnInited() {}

    GameManager* const _gameManager = GameManager::GetInstance();
    GameApplication* const _gameApplication = _gameManager->GetApplication();

private:
    bool _inited = false;
};

} // namespace Script
