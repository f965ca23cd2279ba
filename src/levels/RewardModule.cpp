/*
 * Keeps the counts of collected rewards by listening to the level and to the rewards in it. A play
 * resets the counts and waits for the level to finish loading, since the rewards are all there
 * only then; a replay just resets the counts. Placed rewards are not stored but counted from the
 * object list at each call.
 */
#include "levels/RewardModule.h"

#include "levels/LevelManager.h"
#include "objects/logic/Reward.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/LevelConfigData.h"

namespace Script {

void RewardModule::OnInited() {
    LevelManager::GetInstance()->LevelPlayEvent += {this, &RewardModule::OnLevelPlay};
    LevelManager::GetInstance()->LevelReplayEvent += {this, &RewardModule::ResetCounts};
    _specialRewardId =
        DataConfigManager::GetInstance()->GetConfigData<LevelConfigData>("level_data")->SpecialRewardId;
}

// With 10 rewards of which 3 have the special id, true gives 3 and false gives 7.
int RewardModule::CountPlaced(bool special) const {
    int count = 0;
    for (const auto& reward : ObjectManager::GetInstance()->GetObjectListByType(ObjectType::Reward).Values())
        count += (reward->GetSrcId() == _specialRewardId) == special;
    return count;
}

void RewardModule::OnLevelPlay() {
    ResetCounts();
    // A play that was quit while it loaded has left its listener behind.
    Event<>& loaded = LevelManager::GetInstance()->GetLevelHandler()->LevelLoadedEvent;
    loaded -= {this, &RewardModule::OnObjectLoadedComplete};
    loaded += {this, &RewardModule::OnObjectLoadedComplete};
}

void RewardModule::OnObjectLoadedComplete() {
    LevelManager::GetInstance()->GetLevelHandler()->LevelLoadedEvent -=
        {this, &RewardModule::OnObjectLoadedComplete};
    for (const auto& reward : ObjectManager::GetInstance()->GetObjectListByType(ObjectType::Reward).Values())
        reward.Cast<Reward>()->GetRewardEvent += {this, &RewardModule::OnGetReward};
}

// The total includes the special rewards: after 5 pick-ups, 2 of them special, the counts are 5
// and 2, and GetRewardCountWithoutSpecial gives 3.
void RewardModule::OnGetReward(Ptr<RewardData> data) {
    ++_gotTotalRewardCount;
    GetRewardEvent(data);
    if (data->SrcId == _specialRewardId) ++_gotSpecialRewardCount;
    GetSpecialRewardEvent();
}

} // namespace Script
