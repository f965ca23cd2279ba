/*
 * Subscribes a manager's ConfigInit to the given application, or to the current one for null; one
 * of them must exist.
 */
#include "core/application/GameApplicationManager.h"

#include "core/application/GameApplication.h"

namespace ZemCore {

GameApplicationManager::GameApplicationManager(GameApplication* application)
    : _gameApplication(application ? application : GameApplication::CurrentApplication()) {
    engine::Required(_gameApplication).ConfigInited += {this, &GameApplicationManager::ConfigInit};
}

} // namespace ZemCore
