#pragma once

#include "levels/play/LevelPlayNormalTrick.h"

namespace Script {

/// Plays one of the player's own levels again and again, until the player quits.
class LevelPlayLocalTrick : public LevelPlayNormalTrick {
public:
    LevelPlayLocalTrick() : LevelPlayNormalTrick(LevelType::Local) {}

protected:
    void OnPlayerDieComplete() override;
    void OnLevelPass(const LevelPassInfo& levelPassInfo) override;
};

} // namespace Script
