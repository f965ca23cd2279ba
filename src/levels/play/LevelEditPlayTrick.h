#pragma once

#include "levels/play/LevelPlayTrickBase.h"

namespace ZemCore {
class CoreEvent;
class TimerDelay;
} // namespace ZemCore

namespace Script {

/// The editor's test run.
class LevelEditPlayTrick : public LevelPlayTrickBase {
public:
    void Start() override;
    void Clear() override;
    void Destroy() override;

protected:
    void OnMade() override;
    void InitCamera(Vec2 startPoint) override;
    void OnPlayerDie() override;
    void OnPlayerDieComplete() override;

private:
    void OnLevelEdit();
    void OnRealPlay();
    void OnEditorRun(const CoreEvent& event);
    void CheckBounds();
    void EndPlay();
    void OnRunnerHeld();
    void CheckStillHeld();

    Ptr<TimerDelay> _playDelay;
    /// Whether the player was told how to end a run in which a wall holds the runner.
    bool _saidRunOver = false;
    float _heldAt = 0;
};

} // namespace Script
