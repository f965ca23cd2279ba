/*
 * Decides when a run counts as passed and hands its numbers to the level manager.
 * CreateLevelChecker picks a checker by the level's mode, and Start subscribes it to the player's
 * end point; the Parkour and Shooter checkers also compare the runner's column at each fixed
 * update. Both routes lead to Pass. Nothing resets _isOver, so a checker serves one run and the
 * next run needs a new one.
 */
#include "levels/play/LevelPassChecker.h"

#include "core/timers/Timer.h"
#include "levels/LevelManager.h"
#include "levels/RewardModule.h"
#include "levels/play/LevelPlayNormalTrick.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "physics/player/PlayerController.h"

namespace Script {

void LevelPassCheckerBase::Start() {
    PlayerController::Instance()->onEndPointTriggered += {this, &LevelPassCheckerBase::Pass};
}

void LevelPassCheckerBase::Stop() {
    // Set for a stopped run too, so that a Pass arriving late reports nothing.
    _isOver = true;
    PlayerController::Instance()->onEndPointTriggered -= {this, &LevelPassCheckerBase::Pass};
}

bool LevelPassCheckerBase::ShowsCompletePanel() const { return _trick.IsProcessCompletePanel(); }

void LevelPassCheckerBase::Pass() {
    // The end point and the column check can both fire in one run; the first sets the flag and
    // reports, the others return here.
    if (std::exchange(_isOver, true)) return;
    const RewardModule& rewards = RequireModule<RewardModule>();
    LevelManager::GetInstance()->PassLevel({.PlayLevelType = _trick.GetPlayLevelType(),
                                            .Author = _trick.GetAuthor(),
                                            .AttemptCount = _trick.GetPlayTime(),
                                            .UseTime = _trick.GetUseTime(),
                                            .GotSpecialRewardCount = rewards.GetSpecialRewardCount(),
                                            .GetTotalRewardCount = rewards.GetRewardCountWithoutSpecial(),
                                            .ProcessCompletePanel = ShowsCompletePanel()});
}

void LevelParkourModeChecker::Start() {
    LevelPassCheckerBase::Start();
    Timer::AddFixedUpdateEvent({this, &LevelParkourModeChecker::CheckColumn});
}

void LevelParkourModeChecker::Stop() {
    LevelPassCheckerBase::Stop();
    Timer::RemoveFixedUpdateEvent({this, &LevelParkourModeChecker::CheckColumn});
}

void LevelParkourModeChecker::CheckColumn() {
    const Ptr<LevelStageData> stage = LevelManager::GetInstance()->GetCurrentLevelStageData();
    // With 200 as the last column, the level is passed once x exceeds 201, even if no end point
    // was touched. While there is no stage data, the check just waits.
    if (stage && ObjectManager::GetInstance()->GetPlayer()->GetPosition().x >
                     static_cast<float>(stage->MaxRightColumn) + 1)
        Pass();
}

Ptr<LevelPassCheckerBase> LevelPassChecker::CreateLevelChecker(LevelPlayNormalTrick& trick) {
    switch (LevelManager::GetInstance()->GetLevelMode()) {
    case LevelMode::Parkour: return Make<LevelParkourModeChecker>(trick);
    case LevelMode::Free: return Make<LevelFreeModeChecker>(trick);
    case LevelMode::Shooter: return Make<LevelShooterModeChecker>(trick);
    default: return nullptr;
    }
}

} // namespace Script
