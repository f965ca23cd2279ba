/*
 * Subscribes each new manager to five start-up events of the game manager, so that a derived class
 * only has to override the hooks it needs.
 */
#include "shell/game/ManagerBase.h"

namespace Script {

ManagerBase::ManagerBase() {
    _gameManager->GameLoadedEvent += {this, &ManagerBase::OnGameLoaded};
    _gameManager->GameApplicationCreatedEvent += {this, &ManagerBase::OnGameApplicationCreated};
    _gameManager->GameApplicationInitedEvent += {this, &ManagerBase::OnGameApplicationInited};
    _gameManager->GameModuleInited += {this, &ManagerBase::OnGameModuleInited};
    _gameManager->GameInitedEvent += {this, &ManagerBase::OnGameInited};
}

} // namespace Script
