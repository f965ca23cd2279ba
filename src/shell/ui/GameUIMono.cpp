/*
 * Fetches the manager, application and panel controller once, so subclasses can use them after
 * this `OnInited` has run.
 */
#include "shell/ui/GameUIMono.h"

#include "shell/ui/UIModule.h"

namespace Script {

void GameUIMono::OnInited() {
    UIElementBase::OnInited();
    _gameManager = GameManager::GetInstance();
    _gameApplication = _gameManager->GetApplication();
    _panelController = RequireModule<UIModule>().GetPanelController();
}

} // namespace Script
