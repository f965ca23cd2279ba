/*
 * Describes the tables behind levels, adverts, shared settings, player and creator progress, login
 * rewards and sharing, and derives their lookups from the loaded lists. A Describe registers the
 * list and the row members, then OnAfterDeserialize fills the indexes, which are not registered.
 * Most of the work is a single index by id; adventure levels and adverts keep a second grouping
 * that has to stay in step with the first, and the share table is also filtered on demand. The
 * creator levels alone are indexed with Fail, the others here keep the earlier of two rows with
 * one key.
 */
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "shell/config/tables/AdConfigData.h"
#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/config/tables/GlobalVarConfigData.h"
#include "shell/config/tables/LoginRewardConfigData.h"
#include "shell/config/tables/OutstandingCustomLevelConfigData.h"
#include "shell/config/tables/PlayerLevelConfigData.h"
#include "shell/config/tables/ProducerLevelConfigData.h"
#include "shell/config/tables/ShareConfigData.h"

namespace Script {

// The quoted names are separate from the C++ members: after renaming a member, leave its string
// alone, or the field is registered under a different name.
void AdventureLevelData::Describe(engine::Type<AdventureLevelData>& type) {
    type.Field("Id", &AdventureLevelData::Id)
        .Field("LevelId", &AdventureLevelData::LevelId)
        .Field("LevelName", &AdventureLevelData::LevelName)
        .Field("ThumbnailPath", &AdventureLevelData::ThumbnailPath)
        .Field("Process", &AdventureLevelData::Process)
        .Field("Difficulty", &AdventureLevelData::Difficulty)
        .Field("CurrentRareItemNum", &AdventureLevelData::CurrentRareItemNum)
        .Field("TotalRareItemNum", &AdventureLevelData::TotalRareItemNum)
        .Field("CurrentCommonItemNum", &AdventureLevelData::CurrentCommonItemNum)
        .Field("TotalCommonItemNum", &AdventureLevelData::TotalCommonItemNum)
        .Field("IsOpen", &AdventureLevelData::IsOpen)
        .Field("NeedRareItemNum", &AdventureLevelData::NeedRareItemNum)
        .Field("CurrentCoin", &AdventureLevelData::CurrentCoin)
        .Field("Coin", &AdventureLevelData::Coin)
        .Field("Exp", &AdventureLevelData::Exp)
        .Field("Power", &AdventureLevelData::Power)
        .Field("levelMode", &AdventureLevelData::levelMode);
}

// The term's key is built from LevelName in lower case, so a level named "Cave2" looks for
// "adventure_level_cave2", and the terms themselves have to be keyed in lower case. The optional
// is handed on as it is, which leaves the choice of a fallback title to the caller.
std::optional<std::string> AdventureLevelData::GetTitle() const {
    return engine::Localization::Find("adventure_level_" + engine::unicode::ToLower(LevelName));
}

void AdventureLevelConfigData::Describe(engine::Type<AdventureLevelConfigData>& type) {
    type.Field("Datas", &AdventureLevelConfigData::Datas);
}

// The two groupings treat a repeated LevelId differently: the index by id keeps the first row,
// while the mode lists take all rows. With ids 7, 7 and 8 in one mode, the index has two entries
// and that mode's list has three.
void AdventureLevelConfigData::OnAfterDeserialize() {
    IndexRows(_byLevelId, Datas, &AdventureLevelData::LevelId, OnDuplicate::KeepFirst);
    // Needed because the loop appends: without it, a second run would list the rows of a mode
    // twice. Within a mode, the rows keep the order of Datas.
    _byMode.clear();
    for (const Ptr<AdventureLevelData>& row : Datas) _byMode.GetOrAdd(row->levelMode).push_back(row);
}

void AdCofigItem::Describe(engine::Type<AdCofigItem>& type) {
    type.Field("id", &AdCofigItem::id)
        .Field("type", &AdCofigItem::type)
        .Field("count", &AdCofigItem::count)
        .Field("adUnitID", &AdCofigItem::adUnitID);
}

void AdConfigData::Describe(engine::Type<AdConfigData>& type) { type.Field("datas", &AdConfigData::datas); }

// Both maps are emptied together because the second is filled on the word of the first. TryAdd
// tells whether the id was new, and a row with a known id is left out of both. Were _byId not
// cleared, a second run would find the old ids there and leave _byType without their rows.
void AdConfigData::OnAfterDeserialize() {
    _byId.clear();
    _byType.clear();
    for (const Ptr<AdCofigItem>& row : datas)
        if (_byId.TryAdd(row->id, row)) _byType.Add(row->type, row);
}

void GlobalVarData::Describe(engine::Type<GlobalVarData>& type) {
    type.Field("Id", &GlobalVarData::Id)
        .Field("StaminaDeductRate", &GlobalVarData::StaminaDeductRate)
        .Field("StaminaRecoverInterval", &GlobalVarData::StaminaRecoverInterval)
        .Field("RefillCostDiamonds", &GlobalVarData::RefillCostDiamonds)
        .Field("RefillGetStamina", &GlobalVarData::RefillGetStamina)
        .Field("userShopCoverCharge", &GlobalVarData::userShopCoverCharge)
        .Field("userShopCount", &GlobalVarData::userShopCount)
        .Field("baseResoSize", &GlobalVarData::baseResoSize)
        .Field("minEveryDayTaskTime", &GlobalVarData::minEveryDayTaskTime)
        .Field("maxEveryDayTaskTime", &GlobalVarData::maxEveryDayTaskTime)
        .Field("restEveryDayTaskTime", &GlobalVarData::restEveryDayTaskTime)
        .Field("LikesEXP", &GlobalVarData::LikesEXP)
        .Field("PlayerEXP", &GlobalVarData::PlayerEXP)
        .Field("SellResEXPRate", &GlobalVarData::SellResEXPRate)
        .Field("SellResEXPGoldRate", &GlobalVarData::SellResEXPGoldRate)
        .Field("ClientDisplayEXPRate", &GlobalVarData::ClientDisplayEXPRate)
        .Field("PlayedRate", &GlobalVarData::PlayedRate)
        .Field("LevelLikesRate", &GlobalVarData::LevelLikesRate)
        .Field("PlayerLikesRate", &GlobalVarData::PlayerLikesRate)
        .Field("FollowedRate", &GlobalVarData::FollowedRate)
        .Field("TimeChestInterval", &GlobalVarData::TimeChestInterval)
        .Field("GoldToBEXPRate", &GlobalVarData::GoldToBEXPRate)
        .Field("DiamondToBEXPRate", &GlobalVarData::DiamondToBEXPRate)
        .Field("BMailFirstLoginTimeInterval", &GlobalVarData::BMailFirstLoginTimeInterval)
        .Field("BMailLevelLikesMax", &GlobalVarData::BMailLevelLikesMax)
        .Field("BMailPlayerLikesMax", &GlobalVarData::BMailPlayerLikesMax)
        .Field("BMailLevelPlayedMax", &GlobalVarData::BMailLevelPlayedMax)
        .Field("BMailPlayerFollowMax", &GlobalVarData::BMailPlayerFollowMax)
        .Field("DailyDisExTimeRate", &GlobalVarData::DailyDisExTimeRate)
        .Field("DailyTotalEXP", &GlobalVarData::DailyTotalEXP)
        .Field("DailyTotalGold", &GlobalVarData::DailyTotalGold)
        .Field("DailyTotalCustomRate", &GlobalVarData::DailyTotalCustomRate)
        .Field("DailyCustomBagID", &GlobalVarData::DailyCustomBagID);
}

void GlobalVarConfigData::Describe(engine::Type<GlobalVarConfigData>& type) {
    type.Field("datas", &GlobalVarConfigData::datas);
}

// The settings are rows like any other and are found by Id, so a table may carry more than one set
// of them.
void GlobalVarConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &GlobalVarData::Id, OnDuplicate::KeepFirst);
}

void PlayerLevelData::Describe(engine::Type<PlayerLevelData>& type) {
    type.Field("Id", &PlayerLevelData::Id)
        .Field("NextLevelExp", &PlayerLevelData::NextLevelExp)
        .Field("MaxStamina", &PlayerLevelData::MaxStamina);
}

void PlayerLevelConfigData::Describe(engine::Type<PlayerLevelConfigData>& type) {
    type.Field("datas", &PlayerLevelConfigData::datas);
}

void PlayerLevelConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &PlayerLevelData::Id, OnDuplicate::KeepFirst);
}

void ProducerLevelConfigItem::Describe(engine::Type<ProducerLevelConfigItem>& type) {
    type.Field("Level", &ProducerLevelConfigItem::Level)
        .Field("NextLevelExp", &ProducerLevelConfigItem::NextLevelExp)
        .Field("UploadLevelAllow", &ProducerLevelConfigItem::UploadLevelAllow)
        .Field("SellResObtainDiamondRate", &ProducerLevelConfigItem::SellResObtainDiamondRate)
        .Field("SellResObtainGoldRate", &ProducerLevelConfigItem::SellResObtainGoldRate)
        .Field("BuilderRank", &ProducerLevelConfigItem::BuilderRank)
        .Field("ADSeparateRate", &ProducerLevelConfigItem::ADSeparateRate)
        .Field("VerifyPriority", &ProducerLevelConfigItem::VerifyPriority)
        .Field("DiamondObtainRMBRate", &ProducerLevelConfigItem::DiamondObtainRMBRate)
        .Field("ResUploadAllow", &ProducerLevelConfigItem::ResUploadAllow)
        .Field("DailyCashOutMax", &ProducerLevelConfigItem::DailyCashOutMax);
}

// The registered list is private and the public way to add to it is AddItem. Its registered name
// includes the leading underscore.
void ProducerLevelConfigData::Describe(engine::Type<ProducerLevelConfigData>& type) {
    type.Field("_producerLevelItemList", &ProducerLevelConfigData::_producerLevelItemList);
}

// The key is Level, and a repeated one is an error here instead of being passed over, so two rows
// can never compete to describe the same level.
void ProducerLevelConfigData::OnAfterDeserialize() {
    IndexRows(_producerLevelDictionary, _producerLevelItemList, &ProducerLevelConfigItem::Level,
              OnDuplicate::Fail);
}

void LoginRewardData::Describe(engine::Type<LoginRewardData>& type) {
    type.Field("Id", &LoginRewardData::Id)
        .Field("Days", &LoginRewardData::Days)
        .Field("RewardId", &LoginRewardData::RewardId)
        .Field("Num", &LoginRewardData::Num)
        .Field("IconPath", &LoginRewardData::IconPath)
        .Field("RewardName", &LoginRewardData::RewardName);
}

void LoginRewardConfigData::Describe(engine::Type<LoginRewardConfigData>& type) {
    type.Field("datas", &LoginRewardConfigData::datas);
}

// Indexed by Id; Days plays no part, so rows with equal Days and different Ids are both kept.
void LoginRewardConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &LoginRewardData::Id, OnDuplicate::KeepFirst);
}

void ShareData::Describe(engine::Type<ShareData>& type) {
    type.Field("Id", &ShareData::Id)
        .Field("ShareType", &ShareData::ShareType)
        .Field("Title", &ShareData::Title)
        .Field("ShareChannelType", &ShareData::ShareChannelType)
        .Field("DailyTimes", &ShareData::DailyTimes)
        .Field("ShareRewardType1", &ShareData::ShareRewardType1)
        .Field("RewardAmount1", &ShareData::RewardAmount1)
        .Field("ShareRewardType2", &ShareData::ShareRewardType2)
        .Field("RewardAmount2", &ShareData::RewardAmount2);
}

void ShareConfigData::Describe(engine::Type<ShareConfigData>& type) {
    type.Field("datas", &ShareConfigData::datas);
}

// This index by Id does not serve GetShareDatas, which goes back to the list.
void ShareConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &ShareData::Id, OnDuplicate::KeepFirst);
}

// Collects the rows of one share type, keyed by channel, with the first row winning for a channel.
// For rows of type 1 with channels 2, 3 and 2, the result has entries for 2 and 3, and the third
// row is dropped. It reads datas and not the index, so a row whose Id repeats an earlier one still
// takes part. A type without rows gives an empty map, and the caller gets a map of its own that
// still shares the rows.
RowIndex<int, ShareData> ShareConfigData::GetShareDatas(int shareType) const {
    RowIndex<int, ShareData> byChannel;
    for (const Ptr<ShareData>& row : datas)
        if (row->ShareType == shareType) byChannel.TryAdd(row->ShareChannelType, row);
    return byChannel;
}

void OutstandingCustomLevelData::Describe(engine::Type<OutstandingCustomLevelData>& type) {
    type.Field("Id", &OutstandingCustomLevelData::Id)
        .Field("ExpRate", &OutstandingCustomLevelData::ExpRate)
        .Field("GoldRate", &OutstandingCustomLevelData::GoldRate)
        .Field("StaminaRate", &OutstandingCustomLevelData::StaminaRate);
}

void OutstandingCustomLevelConfigData::Describe(engine::Type<OutstandingCustomLevelConfigData>& type) {
    type.Field("datas", &OutstandingCustomLevelConfigData::datas);
}

// Of two rows with the same Id, the later one's rates are ignored as a whole; they are not
// combined with the first row's.
void OutstandingCustomLevelConfigData::OnAfterDeserialize() {
    IndexRows(_dictionary, datas, &OutstandingCustomLevelData::Id, OnDuplicate::KeepFirst);
}

} // namespace Script
