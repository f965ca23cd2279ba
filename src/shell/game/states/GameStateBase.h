#pragma once

#include "core/input/IkeyboardHandler.h"
#include "shell/game/GameStateDefine.h"

namespace Script {

/// One state of the game. While its two hooks run, the machine still reports the old state.
class GameStateBase : public Counted, public IkeyboardHandler {
public:
    Event<GameStateBase&> LeaveStateEvent;
    /// The state from which this one was entered.
    GameStateDefine LastState = GameStateDefine::Empty;

    void OnKeyDown(const KeyboardInfo& /*info*/) override {}
    void OnKeyUp(const KeyboardInfo& /*info*/) override {}
    void OnKeyHeld(const KeyboardInfo& /*info*/) override {}
    virtual void OnEnterState(GameStateDefine /*previous*/) {}
    virtual void OnLeaveState(GameStateDefine /*next*/) {}

    void LeaveState(GameStateDefine next) {
        OnLeaveState(next);
        LeaveStateEvent(*this);
    }
};

class GameStateEmpty : public GameStateBase {};

} // namespace Script
