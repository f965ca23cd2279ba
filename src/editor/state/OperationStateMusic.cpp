/*
 * Previews the level's music with a line that moves in step with it. On entry the line and the
 * audio start from the same x, for which LevelManager gives the speed and the time. A fixed-update
 * callback then sets a new speed whenever the line has passed a speed block. It works through a
 * queue filled on entry, so blocks are not looked up again during the preview.
 */
#include "editor/state/OperationStateMusic.h"

#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosMusicProgressBar.h"
#include "core/timers/Timer.h"
#include "levels/LevelManager.h"
#include "objects/model/ObjectManager.h"

namespace Script {
namespace {

StageGizmosMusicProgressBar& Line() {
    return *GameApplication::Current().AppStage()->GetGizmos<StageGizmosMusicProgressBar>();
}

} // namespace

void OperationStateMusic::EnterState(const StateParams& /*stateParams*/) {
    const StageConfig& config = CurrentStageConfig();
    // Half a side length is added to the view's left edge, which counts as 0 if it is negative.
    // With a side length of 2, an edge at -3 gives 1 and an edge at 12 gives 13.
    const float start =
        std::max(GameApplication::Current().AppCamera()->GetViewBounds().x, 0.0f) + config.SideLength / 2;
    CaculateLeftSpeedBlock(start);

    LevelManager& levels = *LevelManager::GetInstance();
    float speed = 0, time = 0;
    levels.GetLevelStartInfo(start, speed, time);
    Line().Start(config.GetStageHeight(), start, speed);
    AudioManager::GetInstance()->PlayAudio(levels.GetCurrentLevelInfo()->AudioSavedInfoData, time, 0, false);
    Timer::AddFixedUpdateEvent({this, &OperationStateMusic::CheckSpeed});
}

void OperationStateMusic::LeaveState() {
    AudioManager::GetInstance()->StopPlay();
    // The line marks the music while it plays, and goes with it.
    Line().Stop();
    Line().Clear();
    Timer::RemoveFixedUpdateEvent({this, &OperationStateMusic::CheckSpeed});
}

void OperationStateMusic::CaculateLeftSpeedBlock(float startPosition) {
    _leftSpeedBlocks.clear();
    for (const Ptr<EditObject>& block :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::SpeedBlock).Values())
        if (const float x = block->GetWorldPosition().x; x >= startPosition) _leftSpeedBlocks.push_back(x);
    // CheckSpeed looks only at the front, so the nearest block must come first.
    std::ranges::sort(_leftSpeedBlocks);
}

void OperationStateMusic::CheckSpeed() {
    const float x = Line().GetPosition().x;
    // A block counts once the line is strictly beyond it. With blocks at 5 and 9, nothing happens
    // at x = 5, while at 5.2 the first is dropped and the speed for 5.2 is set.
    if (_leftSpeedBlocks.empty() || _leftSpeedBlocks.front() >= x) return;
    _leftSpeedBlocks.pop_front();
    float speed = 0, time = 0;
    LevelManager::GetInstance()->GetLevelStartInfo(x, speed, time);
    Line().SetSpeed(speed);
}

} // namespace Script
