/*
 * Implements access to the game state and the registration of managers and modules by class.
 */
#include "shell/game/GameManager.h"

#include "shell/game/GameModuleBase.h"
#include "shell/game/ManagerBase.h"
#include "shell/game/states/GameState.h"

namespace Script {

GameManager* GameManager::GetInstance() { return &engine::Singleton<GameManager>(); }

GameStateDefine GameManager::GetCurrentState() const {
    return _gameState ? _gameState->CurrentState() : GameStateDefine::Empty;
}

void GameManager::AddManager(Ptr<ManagerBase> manager) {
    // Through a reference, typeid gives the object's actual class, not ManagerBase.
    const ManagerBase& added = *manager;
    if (_managers.ValueOr(typeid(added)) != manager) _managers.Add(typeid(added), manager);
}

void GameManager::AddModule(Ptr<GameModuleBase> module) {
    GameModuleBase& added = *module;
    // Registered before Init, so the module can already be found while it initialises.
    if (_modules.TryAdd(typeid(added), module)) added.Init();
}

} // namespace Script
