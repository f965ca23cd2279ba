#pragma once

#include "shell/game/states/GameStateBase.h"
#include "shell/game/states/StateGestures.h"

namespace Script {

/// Keeps the point of the stage that was grabbed under the finger.
class GameStateMoveStage : public GameStateBase, public IMoveGestureHandler {
public:
    void OnDrag(GesturePhase phase, Vec2 start, Vec2 current, Vec2 delta) override;

private:
    Vec2 _dragPoint{};
};

} // namespace Script
