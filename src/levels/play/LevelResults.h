#pragma once

#include "levels/LevelType.h"

#include <string>

namespace Script {

struct LevelPassInfo {
    LevelType PlayLevelType = LevelType::Local;
    /// Only an online level has one.
    std::string Author;
    int AttemptCount = 0;
    /// Real seconds since the last start or revive.
    float UseTime = 0;
    int GotSpecialRewardCount = 0;
    /// Without the special ones.
    int GetTotalRewardCount = 0;
    /// Whether the level-complete screen is to show it.
    bool ProcessCompletePanel = false;
};

struct LevelFailInfo {
    /// From 0 to 1.
    float Progress = 0;
    /// The runner's x.
    float Distance = 0;
};

} // namespace Script
