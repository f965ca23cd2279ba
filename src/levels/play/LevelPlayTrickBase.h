#pragma once

#include "core/ui/UIEventCenter.h"

namespace ZemCore {
class GameCamera;
class StageGizmosTrack;
} // namespace ZemCore

namespace Script {

class LevelHandlerBase;
class LevelManager;
class Player;

/// The policy of one play of a level: what the level manager's events mean for the runner, the camera and the
/// music.
class LevelPlayTrickBase : public Counted {
public:
    /// The level has begun to load.
    virtual void Start();
    /// Ends the run that is under way.
    virtual void Clear();
    /// Leaves every event, so that the trick can be dropped. Also for one that was never started.
    virtual void Destroy();

protected:
    /// How many cells the view begins behind the start point.
    static constexpr float kCameraLead = 1.5f;
    /// How far behind its start point the runner is drawn: its hood and scarf trail half a cell past its
    /// body.
    static constexpr float kRunnerReach = 1;

    LevelPlayTrickBase();

    virtual void InitCamera(Vec2 startPoint);
    virtual void InitParkourCamera(Vec2 startPoint);
    virtual void InitFreeCamera(Vec2 startPoint);
    virtual void InitPlayer();
    virtual void OnPlayerDie() {}
    virtual void OnPlayerDieComplete() {}

    /// Where the runner's centre begins.
    Vec2 GetStartPoint() const;
    /// From the moment that matches the start point.
    void PlayAudio() const;
    void FollowPlayer() const;
    /// Stops the runner, the camera and the music, and takes the runner out of view.
    void Park() const;
    float MusicEndTime() const;
    static GameCamera& Camera();
    static UIEventCenter& UiEvents();
    static StageGizmosTrack& Track();

    LevelManager* const _levelManager;
    const Ptr<Player> _player;
    LevelHandlerBase* _levelHandler = nullptr;
    std::string _levelId;

private:
    void PlayerDie();
    void PlayerDieComplete();
    void LeaveDeath();

    void (LevelPlayTrickBase::*InitCameraFunc)(Vec2) = &LevelPlayTrickBase::InitParkourCamera;
};

} // namespace Script
