#pragma once

#include "shell/game/IPlayerController.h"
#include "shell/game/states/GameStateBase.h"
#include "shell/game/states/StateGestures.h"

namespace Script {

class GamePlayEditor;

/// Turns keys and touches into the runner's input: the screen's left half attacks, and its right half jumps.
class GameStateGamePlay : public GameStateBase, public IPlayGestureHandler, public IPlayerController {
public:
    GameStateGamePlay();

    ControlMode GetControlMode() const override { return ControlMode::PCFullScreen; }

    void OnEnterState(GameStateDefine previous) override;
    void OnLeaveState(GameStateDefine next) override;
    void OnKeyDown(const KeyboardInfo& info) override;
    void OnKeyUp(const KeyboardInfo& info) override;
    void OnDown(Vec2 point, int finger) override;
    void OnUp(Vec2 point, int finger) override;

private:
    Ptr<GamePlayEditor> _itemPlacer;
};

/// The same for the editor's test run, which ends when the player has died.
class GameStateEditPlay : public GameStateGamePlay {
public:
    void OnEnterState(GameStateDefine previous) override;
    void OnLeaveState(GameStateDefine next) override;

private:
    void OnDieComplete();
};

} // namespace Script
