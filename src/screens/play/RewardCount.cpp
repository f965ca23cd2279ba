/*
 * Keeps two running totals of collected rewards, common and special, and shows them during play.
 * Each pickup reported by RewardModule raises one of them, chosen by the reward's source id, and
 * the start of a run sets both back to zero.
 */
#include "screens/play/RewardCount.h"

#include "economy/currency/CurrencyType.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "levels/RewardModule.h"
#include "net/resources/ResourceModule.h"
#include "objects/model/records/ParkourRecords.h"

namespace Script {

void RewardCount::Describe(engine::Type<RewardCount>& type) {
    type.Field("RewardCountText", &RewardCount::RewardCountText)
        .Field("SpecialRewardCountText", &RewardCount::SpecialRewardCountText)
        .Field("SpecialSrcIDList", &RewardCount::SpecialSrcIDList)
        .Field("commonRewardImage", &RewardCount::commonRewardImage)
        .Field("specialrewardImage", &RewardCount::specialrewardImage);
}

void RewardCount::OnInited() {
    MainUI::OnInited();
    commonRewardImage->SetSprite(ResourceModule::GetRewardIcon(RewardType::CommonReward));
    specialrewardImage->SetSprite(ResourceModule::GetRewardIcon(RewardType::SpecialRewardEnable));
    // Appended to the ids already in the list. A duplicate does no harm, as the list is only asked
    // whether it contains an id.
    SpecialSrcIDList.push_back(RequireModule<RewardModule>().GetSpecialRewardId());
    RequireModule<RewardModule>().GetRewardEvent += {this, &RewardCount::OnGetReward};
    LevelManager& levels = *LevelManager::GetInstance();
    // The loop holds pointers, because the handler must be added to the manager's own events and
    // not to copies.
    for (Event<>* event : {&levels.LevelPlayEvent, &levels.LevelReplayEvent, &levels.LevelEditQuitEvent})
        *event += {this, &RewardCount::Reset};
}

void RewardCount::OnGetReward(Ptr<RewardData> reward) {
    // The condition picks the counter itself, and that one is incremented. With 7 and 12 in the
    // list, a reward from source 12 raises _specialCount and one from source 5 raises _count.
    ++(SpecialSrcIDList.Contains(reward->SrcId) ? _specialCount : _count);
    Redraw();
}

void RewardCount::Reset() {
    _count = _specialCount = 0;
    Redraw();
}

void RewardCount::Redraw() {
    RewardCountText->SetText(engine::Localization::Number(_count));
    SpecialRewardCountText->SetText(engine::Localization::Number(_specialCount));
}

} // namespace Script
