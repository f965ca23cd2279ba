#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

struct RewardData;

/// Counts the rewards placed in the level, and those collected in this run. A revive keeps the latter.
class RewardModule : public GameModuleBase {
public:
    Event<Ptr<RewardData>> GetRewardEvent;
    /// After every pick-up, special or not, once the counts are up to date.
    Event<> GetSpecialRewardEvent;

    /// Placed, without the special ones.
    int GetTotalRewardCount() const { return CountPlaced(false); }
    int GetTotalSpecialRewardCount() const { return CountPlaced(true); }
    int GetSpecialRewardId() const { return _specialRewardId; }
    /// Collected.
    int GetRewardCountWithoutSpecial() const { return _gotTotalRewardCount - _gotSpecialRewardCount; }
    int GetSpecialRewardCount() const { return _gotSpecialRewardCount; }

protected:
    void OnInited() override;

private:
    int CountPlaced(bool special) const;
    void OnLevelPlay();
    void ResetCounts() { _gotTotalRewardCount = _gotSpecialRewardCount = 0; }
    void OnObjectLoadedComplete();
    void OnGetReward(Ptr<RewardData> data);

    int _specialRewardId = 0;
    int _gotTotalRewardCount = 0;
    int _gotSpecialRewardCount = 0;
};

} // namespace Script
