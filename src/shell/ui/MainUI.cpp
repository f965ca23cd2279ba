/*
 * Connects a main-screen widget to the game's state and to the level manager, and turns each
 * change into a call of an overridable handler.
 */
#include "shell/ui/MainUI.h"

#include "core/events/UIEventDispatcher.h"
#include "levels/LevelManager.h"
#include "shell/game/GameManager.h"

namespace Script {

void MainUI::OnInited() {
    GameUIMono::OnInited();
    _gameManager->GameStateChangedEvent += {this, &MainUI::OnGameStateChangedEvent};
    // A subclass's override runs here, before the rest of that subclass's own `OnInited`.
    OnEmptyState();
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &MainUI::OnPlayState};
    UIEventDispatcher::GetInstance()->AddMainUI(this);
}

void MainUI::OnGameStateChangedEvent(GameStateDefine state) {
    switch (state) {
    case GameStateDefine::Empty: return OnEmptyState();
    case GameStateDefine::Edit: return OnEditState();
    case GameStateDefine::EditPlay: return OnEditPlayState();
    case GameStateDefine::MoveStage:
    // Visibility stays as it is; a played level reports through `LevelPlayInitedEvent` instead.
    case GameStateDefine::GamePlay: return;
    }
}

} // namespace Script
