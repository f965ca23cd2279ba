/*
 * Builds the five states and moves between them when the level manager or the tool bars report
 * something. Level events map directly to a target state. The editor's run button takes a detour:
 * it asks the level manager to start or stop, and the state follows when LevelEditPlayEvent comes
 * back.
 */
#include "shell/game/states/GameState.h"

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "editor/state/GameStateEdit.h"
#include "levels/LevelManager.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/game/states/GameStateMoveStage.h"
#include "shell/game/states/PlayStates.h"

namespace Script {

using enum GameStateDefine;

// The states are made once and reused, so whatever a state stores in its fields survives leaving
// and entering it again.
GameState::GameState() {
    _states.Add(Empty, Make<GameStateEmpty>());
    _states.Add(Edit, Make<GameStateEdit>());
    _states.Add(GamePlay, Make<GameStateGamePlay>());
    _states.Add(EditPlay, Make<GameStateEditPlay>());
    _states.Add(MoveStage, Make<GameStateMoveStage>());
}

void GameState::OnMade() {
    // Comes before the subscriptions, so that _current is set by the time a handler such as
    // OnMoveStage reads it.
    EnterState(Empty);

    LevelManager& levels = *LevelManager::GetInstance();
    // Builds a handler for one fixed target. The inner lambda copies the state, because the
    // parameter is gone when the event fires.
    const auto entering = [this](GameStateDefine state) { return [=, this] { EnterState(state); }; };
    levels.LevelCreatedEvent += {this, entering(Edit)};
    levels.LevelEditEvent += {this, entering(Edit)};
    levels.LevelPlayEvent += {this, entering(GamePlay)};
    levels.LevelEditPlayEvent += {this, [this](bool start) { EnterState(start ? EditPlay : Edit); }};
    levels.LevelEditQuitEvent += {this, entering(Empty)};
    levels.LevelPlayQuitEvent += {this, entering(Empty)};

    UIEventCenter& events = *GameApplication::Current().AppUiCanvas()->GetUiEventCenter();
    events.AddEventListener(EditPlayEvent::EditPlay, {this, &GameState::OnEditorRun});
    events.AddEventListener(FingerMoveStageEvent::MoveStage, {this, &GameState::OnMoveStage});
}

void GameState::EnterState(GameStateDefine target) {
    const Ptr<GameStateBase> next = _states.At(target);
    // The second test makes the very first entry count as a change, although _currentState already
    // equals Empty then.
    const bool changes = target != _currentState || !_current;
    if (changes && _current) _current->LeaveState(target);

    const GameStateDefine previous = _currentState;
    _current = next;
    // Set before the hook runs, so OnEnterState can already rely on LastState.
    next->LastState = previous;
    next->OnEnterState(previous);
    if (!changes) return;

    _currentState = target;
    // Raised after _currentState is updated, so listeners that ask for CurrentState get the new
    // state.
    GameStateChangedEvent(target);
    _heldKeys.clear();
}

void GameState::OnEditorRun(const CoreEvent& event) {
    if (const auto* run = event.As<EditPlayEvent>()) LevelManager::GetInstance()->PlayEditLevel(run->IsRun);
}

void GameState::OnMoveStage(const CoreEvent& event) {
    const auto* toggle = event.As<FingerMoveStageEvent>();
    if (!toggle) return;
    _isDragFinger = toggle->IsStarted;
    // Switching on in Edit stores Edit as MoveStage's LastState, and switching off then returns
    // there.
    EnterState(toggle->IsStarted ? MoveStage : _current->LastState);
}

} // namespace Script
