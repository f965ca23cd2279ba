#include "shell/game/states/GameState.h"

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/game/states/GameStateMoveStage.h"

namespace Script {

using enum GameStateDefine;

GameState::GameState() {
    _states.Add(Empty, Make<GameStateEmpty>());
    // TODO: GameStateEdit, an IEditGestureHandler.
    _states.Add(Edit, Make<GameStateEmpty>());
    // TODO: GameStateGamePlay and GameStateEditPlay, both IPlayGestureHandlers. When the player has died in a
    // test run, stop the run.
    _states.Add(GamePlay, Make<GameStateEmpty>());
    _states.Add(EditPlay, Make<GameStateEmpty>());
    _states.Add(MoveStage, Make<GameStateMoveStage>());
}

void GameState::OnMade() {
    EnterState(Empty);

    // TODO: follow LevelManager: created and edit -> Edit; play -> GamePlay; edit-play -> EditPlay or Edit;
    // both quits -> Empty.

    UIEventCenter& events = *GameApplication::Current().AppUiCanvas()->GetUiEventCenter();
    events.AddEventListener(EditPlayEvent::EditPlay, {this, &GameState::OnEditorRun});
    events.AddEventListener(FingerMoveStageEvent::MoveStage, {this, &GameState::OnMoveStage});
}

void GameState::EnterState(GameStateDefine target) {
    const Ptr<GameStateBase> next = _states.At(target);
    const bool changes = target != _currentState || !_current;
    if (changes && _current) _current->LeaveState(target);

    const GameStateDefine previous = _currentState;
    _current = next;
    next->LastState = previous;
    next->OnEnterState(previous);
    if (!changes) return;

    _currentState = target;
    GameStateChangedEvent(target);
    _heldKeys.clear();
}

void GameState::OnEditorRun(const CoreEvent& /*event*/) {
    // TODO: for an EditPlayEvent, call LevelManager::PlayEditLevel with its IsRun.
}

void GameState::OnMoveStage(const CoreEvent& event) {
    const auto* toggle = event.As<FingerMoveStageEvent>();
    if (!toggle) return;
    _isDragFinger = toggle->IsStarted;
    EnterState(toggle->IsStarted ? MoveStage : _current->LastState);
}

} // namespace Script
