#pragma once

#include "levels/play/LevelPlayTrickBase.h"

namespace ZemCore {
class CoreEvent;
class TimerDelay;
} // namespace ZemCore

namespace Script {

class HeldRunnerWords;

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

    Ptr<TimerDelay> _playDelay;
    /// Says how to end a run in which a wall holds the runner.
    Ptr<HeldRunnerWords> _heldWords;
};

} // namespace Script
