/*
 * Starts the level over after each completed death and each pass, once the base class has closed
 * the run.
 */
#include "levels/play/LevelPlayLocalTrick.h"

#include "levels/LevelManager.h"

namespace Script {

void LevelPlayLocalTrick::OnPlayerDieComplete() {
    LevelPlayNormalTrick::OnPlayerDieComplete();
    _levelManager->ReplayLevel();
}

void LevelPlayLocalTrick::OnLevelPass(const LevelPassInfo& levelPassInfo) {
    LevelPlayNormalTrick::OnLevelPass(levelPassInfo);
    _levelManager->ReplayLevel();
}

} // namespace Script
