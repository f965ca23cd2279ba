/*
 * Scrolls the stage along with a drag, one step for each process phase, measured from the point
 * the previous step reached.
 */
#include "shell/game/states/GameStateMoveStage.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"

namespace Script {

void GameStateMoveStage::OnDrag(GesturePhase phase, Vec2 start, Vec2 current, Vec2 /*delta*/) {
    if (phase == GesturePhase::GesturePhaseStart) _dragPoint = start;
    if (phase != GesturePhase::GesturePhaseProcess) return;

    const GameApplication& application = GameApplication::Current();
    const GameCamera& camera = *application.AppCamera();
    // Previous minus current: going from 5 to 7 passes -2. Both screen points are converted here,
    // so they go through the same camera position.
    application.AppStage()->Drag(camera.GetPositionFromScreenPoint(_dragPoint) -
                                 camera.GetPositionFromScreenPoint(current));
    _dragPoint = current;
}

} // namespace Script
