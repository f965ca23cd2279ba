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

private:
    void OnLevelEdit();
    void OnRealPlay();
    void OnEditorRun(const CoreEvent& event);
    void CheckBounds();
    void EndPlay();
    /// A runner that a wall holds goes nowhere until the player stops the run: say so, once.
    void SayHowToGoOn();

    Ptr<TimerDelay> _playDelay;
    bool _toldHowToGoOn = false;
};

} // namespace Script
