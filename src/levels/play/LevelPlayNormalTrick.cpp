/*
 * Carries a play through its attempts, driven by the level manager's events. Start resets the
 * numbers, the loaded level places the player and the camera, and OnRealPlay starts the runner
 * together with a pass checker. A death stops the checker, works out the progress and reports the
 * failure; a replay then goes back to the start, while a revive goes to the last checkpoint and
 * waits for a delay before running on. Clear ends one attempt but leaves the events attached, and
 * Destroy detaches them for good.
 */
#include "levels/play/LevelPlayNormalTrick.h"

#include "audio/AudioManager.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "core/timers/TimerDelay.h"
#include "levels/LevelManager.h"
#include "levels/play/LevelPassChecker.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "screens/revive/ReviveModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/GameCameraData.h"

namespace Script {

using Self = LevelPlayNormalTrick;

namespace {
/// So many deaths without any input mean that the player has walked away.
constexpr int kDeathsUntilPause = 5;
} // namespace

void LevelPlayNormalTrick::OnMade() {
    _levelManager->LevelBeforePlayEvent += {this, &Self::OnLevelBeforePlay};
    _levelManager->LevelStartEvent += {this, &Self::OnRealPlay};
    _levelManager->LevelPlayInitedEvent += {this, &Self::OnLevelInited};
    _levelManager->LevelPassEvent += {this, &Self::OnLevelPass};
    _levelManager->LevelReviveEvent += {this, &Self::OnLevelRevive};
}

void LevelPlayNormalTrick::OnLevelBeforePlay(const std::string& id) {
    const LevelMode mode = _levelManager->GetLevelMode(id);
    _player->SetMode(mode);
    _player->SetConfigData(DataConfigManager::GetInstance()->GetDefaultPlayerData(mode));
}

void LevelPlayNormalTrick::Start() {
    LevelPlayTrickBase::Start();
    _useTime = 0;
    _isDieComplete = false;
    _playTime = 1;
    _recordDieCount = 0;
    _levelHandler->LevelLoadedEvent += {this, &Self::OnLevelLoaded};
    _levelManager->LevelPlayQuitEvent += {this, &Self::OnLevelQuit};
    for (Event<>* action :
         {&_player->ProcessJumpEvent, &_player->ProcessJumpEndEvent, &_player->ProcessAttackEvent})
        *action += {this, &Self::OnPlayerAction};
}

void LevelPlayNormalTrick::OnLevelInited() {
    _levelManager->LevelReplayEvent += {this, &Self::OnLevelReplay};
    // Needed once per play: a second call would attach the replay handler twice and replace the
    // revive timer.
    _levelManager->LevelPlayInitedEvent -= {this, &Self::OnLevelInited};
    _delayStart = Make<TimerDelay>(GetReviveDelay(), Action<>(this, &Self::DelayRevive), false);
}

void LevelPlayNormalTrick::OnLevelLoaded() {
    // Waits for one load only; later placements come from OnLevelReplay or from a revive.
    _levelHandler->LevelLoadedEvent -= {this, &Self::OnLevelLoaded};
    TakeStartPosition();
}

void LevelPlayNormalTrick::TakeStartPosition() {
    InitPlayer();
    InitCamera(GetStartPoint());
    FollowPlayer();
}

void LevelPlayNormalTrick::OnRealPlay() {
    // Reset for a run from the start. A revive goes through DelayRevive instead, so the value of
    // the last death stays until the next result.
    _progress = 0;
    PlayAudio();
    _player->Start();
    StartCheckLevel();
}

void LevelPlayNormalTrick::StartCheckLevel() {
    _lastTime = engine::Time::UnscaledNow();
    // A checker that has passed or been stopped stays over, so each start and each revive gets a
    // new one.
    StopCheckLevel();
    _levelPassChecker = LevelPassChecker::CreateLevelChecker(*this);
    if (_levelPassChecker) _levelPassChecker->Start();
}

void LevelPlayNormalTrick::StopCheckLevel() {
    // The member is emptied before Stop runs, so a repeated call finds nothing to stop, and the
    // local pointer keeps the checker alive until Stop returns.
    if (const Ptr<LevelPassCheckerBase> checker = std::exchange(_levelPassChecker, nullptr)) checker->Stop();
}

float LevelPlayNormalTrick::GetUseTime() { return _useTime = engine::Time::UnscaledNow() - _lastTime; }

void LevelPlayNormalTrick::OnPlayerDie() {
    _isDieComplete = false;
    // Raised before the failure is reported, so from here on GetPlayTime gives the number of the
    // coming attempt.
    ++_playTime;
    // At least 1, so that a level without columns does not divide by zero. A death at x 50 in a
    // level of 200 columns gives 0.25, and one beyond the last column is clamped to 1.
    const int length = std::max(_levelHandler->GetLevelStageData()->MaxRightColumn, 1);
    _progress = engine::Clamp01(_player->GetPosition().x / static_cast<float>(length));
    AudioManager::GetInstance()->StopPlay();
    StopCheckLevel();
    // A jump held through the death is a player who is still there.
    if (_player->IsJumpHeld())
        _recordDieCount = 0;
    else if (++_recordDieCount >= kDeathsUntilPause) {
        // The fifth death in a row without input gets here, as the count is raised before the
        // test. The count starts over in every mode, but only Parkour pauses.
        _recordDieCount = 0;
        if (_levelManager->GetLevelMode() == LevelMode::Parkour) _levelManager->PauseLevel(true);
    }
    // Has to follow the lines above, because the failure report carries _progress.
    OnLevelFail();
}

void LevelPlayNormalTrick::OnLevelFail() {
    StopCheckLevel();
    GetUseTime();
    _levelManager->FailLevel({.Progress = _progress, .Distance = _player->GetPosition().x});
}

void LevelPlayNormalTrick::OnPlayerDieComplete() {
    _isDieComplete = true;
    // The manager's events stay attached, so a replay or a revive can still follow.
    Clear();
}

void LevelPlayNormalTrick::OnLevelPass(const LevelPassInfo& /*levelPassInfo*/) {
    _progress = 1;
    StopCheckLevel();
    _player->Stop();
    _playTime = 0;
    _player->MoveOutOfView();
    Camera().Stop();
}

void LevelPlayNormalTrick::OnLevelReplay() {
    _isDieComplete = false;
    // A pass closes the count of attempts; the run after it is the first of a new one.
    _playTime = std::max(_playTime, 1);
    AudioManager::GetInstance()->StopPlay();
    // A replay from the pause screen interrupts a run, or the wait before a revive.
    StopCheckLevel();
    StopReviveDelay();
    ObjectManager::GetInstance()->Restore();
    TakeStartPosition();
}

void LevelPlayNormalTrick::OnLevelRevive(int frame) {
    _currentCheckPoint = RequireModule<ReviveModule>().GetLastTriggeredPoint();
    // If no checkpoint has been triggered, the revive becomes a replay from the start.
    _currentCheckPoint ? ReviveFromReviveCheckPoint(_currentCheckPoint, frame) : _levelManager->ReplayLevel();
}

void LevelPlayNormalTrick::ReviveFromReviveCheckPoint(Ptr<ReviveCheckPoint> reviveBlock, int frame) {
    _isDieComplete = false;
    ObjectManager::GetInstance()->Revive(frame);
    InitPlayer();
    const Vec2 place(reviveBlock->GetWorldPosition());
    _player->SetPosition(place);
    const auto camera = DataConfigManager::GetInstance()->GetConfigData<GameCameraData>("camera_data");
    // The camera starts relative to the checkpoint, not to the start point. If the checkpoint is
    // at x 100, the offset is 6, the lead 2 and the side length 1, it starts at 96.
    InitCamera(
        {place.x - camera->LeftViewLineOffset + kCameraLead * CurrentStageConfig().SideLength, place.y});
    // The runner is started by DelayRevive when this runs out. A replay or a quit before then
    // stops the timer.
    _delayStart->Start();
}

void LevelPlayNormalTrick::DelayRevive() {
    StartCheckLevel();
    // OnLevelRevive has set the checkpoint before the delay began. The music goes on from the time
    // kept there, so that it matches the place in the level.
    AudioManager::GetInstance()->PlayCurrentAudio(_currentCheckPoint->GetReviveMusicTime(), MusicEndTime());
    _player->Start();
    _player->InitState(_currentCheckPoint->GetSavedPlayerState(), _currentCheckPoint->GetGunSettings());
    FollowPlayer();
}

void LevelPlayNormalTrick::StopReviveDelay() {
    // There is no timer before OnLevelInited or after Destroy.
    if (_delayStart) _delayStart->Stop();
}

void LevelPlayNormalTrick::Clear() {
    LevelPlayTrickBase::Clear();
    Park();
    StopCheckLevel();
    StopReviveDelay();
}

void LevelPlayNormalTrick::ClearWhenQuit() {
    // Clear goes first, while the player, the checker and the timer are still attached to this
    // play.
    Clear();
    Destroy();
}

void LevelPlayNormalTrick::Destroy() {
    _levelManager->LevelReplayEvent -= {this, &Self::OnLevelReplay};
    _levelManager->LevelPlayQuitEvent -= {this, &Self::OnLevelQuit};
    _levelManager->LevelPlayInitedEvent -= {this, &Self::OnLevelInited};
    _levelManager->LevelStartEvent -= {this, &Self::OnRealPlay};
    _levelManager->LevelBeforePlayEvent -= {this, &Self::OnLevelBeforePlay};
    _levelManager->LevelPassEvent -= {this, &Self::OnLevelPass};
    _levelManager->LevelReviveEvent -= {this, &Self::OnLevelRevive};
    // Still attached if the play ends before its level has loaded.
    if (_levelHandler) _levelHandler->LevelLoadedEvent -= {this, &Self::OnLevelLoaded};
    // The same three events as in Start; one left out here would go on calling into a play that is
    // over.
    for (Event<>* action :
         {&_player->ProcessJumpEvent, &_player->ProcessJumpEndEvent, &_player->ProcessAttackEvent})
        *action -= {this, &Self::OnPlayerAction};
    StopCheckLevel();
    StopReviveDelay();
    _delayStart = nullptr;
    LevelPlayTrickBase::Destroy();
}

} // namespace Script
