/*
 * Sets up a run and takes it down again: it places the runner, the camera and the music at the
 * start point and passes a death on to the subclass. Start has to come first, as it fetches the
 * level handler that InitPlayer requires and picks the camera routine for the level's mode.
 * InitPlayer then listens for the two death events, and each handler takes itself off before it
 * calls its hook.
 */
#include "levels/play/LevelPlayTrickBase.h"

#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosTrack.h"
#include "core/ui/UICanvas.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "screens/SettingUserData.h"

namespace Script {

LevelPlayTrickBase::LevelPlayTrickBase()
    : _levelManager(LevelManager::GetInstance()), _player(ObjectManager::GetInstance()->GetPlayer()) {}

GameCamera& LevelPlayTrickBase::Camera() { return *GameApplication::Current().AppCamera(); }

UIEventCenter& LevelPlayTrickBase::UiEvents() {
    return *GameApplication::Current().AppUiCanvas()->GetUiEventCenter();
}

StageGizmosTrack& LevelPlayTrickBase::Track() {
    return *GameApplication::Current().AppStage()->GetGizmos<StageGizmosTrack>();
}

void LevelPlayTrickBase::Start() {
    _levelHandler = _levelManager->GetLevelHandler();
    _levelId = _levelManager->GetCurrentLevelId();
    InitCameraFunc = _levelManager->GetLevelMode() == LevelMode::Free
                         ? &LevelPlayTrickBase::InitFreeCamera
                         : &LevelPlayTrickBase::InitParkourCamera;
}

void LevelPlayTrickBase::Clear() { LeaveDeath(); }

void LevelPlayTrickBase::Destroy() { LeaveDeath(); }

// The born point is a corner of the runner's box, so half the runner's size is added to reach the
// centre.
Vec2 LevelPlayTrickBase::GetStartPoint() const {
    return _levelManager->GetBornPoint() + Vec2(_player->GetHalfSize());
}

// Both routines are virtual, so the call through the pointer still reaches an override in a
// subclass.
void LevelPlayTrickBase::InitCamera(Vec2 startPoint) { (this->*InitCameraFunc)(startPoint); }

void LevelPlayTrickBase::InitParkourCamera(Vec2 startPoint) {
    // With a SideLength of 1, a start at x 10 puts the left edge of the view at 8.5, and a start
    // at x 0.5 puts it at -0.5.
    const StageConfig& stage = CurrentStageConfig();
    const Vec2 half = Camera().GetViewBounds().Size() / 2.0f;
    // The view starts at the stage's left edge at the furthest, unless a runner that starts there would be
    // cut.
    const float left = std::min(std::max(startPoint.x - kCameraLead * stage.SideLength, 0.0f),
                                startPoint.x - kRunnerReach * stage.SideLength);
    // MoveTo gets the centre of the view, hence the added half width. The height follows the start
    // point, but stays half a view away from 0 and from the top of the stage.
    Camera().MoveTo({left + half.x, engine::Clamp(startPoint.y, half.y, stage.GetStageHeight() - half.y)});
}

void LevelPlayTrickBase::InitFreeCamera(Vec2 /*startPoint*/) {
    Camera().MoveTo(Vec2(_player->GetPosition()));
}

void LevelPlayTrickBase::FollowPlayer() const { Camera().StartFollow(_player); }

void LevelPlayTrickBase::InitPlayer() {
    const LevelPlayerData& tuning = *engine::Required(_levelHandler).GetLevelPlayerData();
    const auto settings = SettingUserData::Load();
    _player->Stop();
    _player->SetPlayerSpeedLevel(tuning.SpeedLevel);
    _player->SetPosition(GetStartPoint());
    _player->SetShouldProcessHoverJump(settings->JumpsIsOn);
    _player->SetGravity(tuning.Gravity);
    _player->SetJumpHeight(tuning.JumpHeight);

    // Taking the listeners off before adding them leaves one of each, however often InitPlayer
    // runs.
    LeaveDeath();
    _player->DieEvent += {this, &LevelPlayTrickBase::PlayerDie};
    _player->DieCompleteEvent += {this, &LevelPlayTrickBase::PlayerDieComplete};
}

void LevelPlayTrickBase::PlayAudio() const {
    float speed = 0, musicTime = 0;
    _levelManager->GetLevelStartInfo(GetStartPoint().x - StageConfig::HalfGridSize.x, speed, musicTime);

    // In a level longer than its music, the music has come round again by then.
    AudioManager& audio = *AudioManager::GetInstance();
    const float start = _levelManager->GetCurrentLevelInfo()->AudioSavedInfoData->StartTime;
    // Without an end time above 0, the music runs to the end of the loaded audio.
    const float end = MusicEndTime() > 0 ? MusicEndTime() : audio.GetLoadedAudioLength();
    // With music from 10 to 70, a time of 95 is 85 past the start, which wraps to 25 and gives 35.
    // The test of end against start also keeps fmod from dividing by zero.
    if (musicTime >= end && end > start) musicTime = start + std::fmod(musicTime - start, end - start);
    audio.PlayCurrentAudio(musicTime, MusicEndTime(), true);
}

float LevelPlayTrickBase::MusicEndTime() const {
    return _levelManager->GetCurrentLevelInfo()->AudioSavedInfoData->EndTime;
}

void LevelPlayTrickBase::Park() const {
    _player->Stop();
    _player->MoveOutOfView();
    Camera().Stop();
    AudioManager::GetInstance()->StopPlay();
}

void LevelPlayTrickBase::PlayerDie() {
    _player->DieEvent -= {this, &LevelPlayTrickBase::PlayerDie};
    AudioManager::GetInstance()->StopPlay();
    Track().StopTrack();
    Camera().Stop();
    OnPlayerDie();
}

void LevelPlayTrickBase::PlayerDieComplete() {
    // Has to come before the hook, which may replay the level: a listener added for the new run
    // would otherwise be removed here.
    _player->DieCompleteEvent -= {this, &LevelPlayTrickBase::PlayerDieComplete};
    _player->Stop();
    OnPlayerDieComplete();
}

// Also runs when there is nothing to remove, as in the first InitPlayer or in Destroy of a trick
// that was never started.
void LevelPlayTrickBase::LeaveDeath() {
    _player->DieEvent -= {this, &LevelPlayTrickBase::PlayerDie};
    _player->DieCompleteEvent -= {this, &LevelPlayTrickBase::PlayerDieComplete};
}

} // namespace Script
