/*
 * Holds the economy's tuning numbers as rows of one wide record and hands out a row by id. Both
 * lookups search the same index, one with a number and the other with text.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct GlobalVarData : Counted {
    int Id = 0;
    // From here on, 0 is what remains where loading sets nothing, so a 0 may mean that the row
    // gives no value.
    float StaminaDeductRate = 0;
    int StaminaRecoverInterval = 0;
    int RefillCostDiamonds = 0;
    int RefillGetStamina = 0;
    float userShopCoverCharge = 0;
    int userShopCount = 0;
    int baseResoSize = 0;
    int minEveryDayTaskTime = 0;
    int maxEveryDayTaskTime = 0;
    int restEveryDayTaskTime = 0;
    int LikesEXP = 0;
    int PlayerEXP = 0;
    float SellResEXPRate = 0;
    float SellResEXPGoldRate = 0;
    float ClientDisplayEXPRate = 0;
    int PlayedRate = 0;
    int LevelLikesRate = 0;
    int PlayerLikesRate = 0;
    int FollowedRate = 0;
    int TimeChestInterval = 0;
    float GoldToBEXPRate = 0;
    float DiamondToBEXPRate = 0;
    int BMailFirstLoginTimeInterval = 0;
    int BMailLevelLikesMax = 0;
    int BMailPlayerLikesMax = 0;
    int BMailLevelPlayedMax = 0;
    int BMailPlayerFollowMax = 0;
    int DailyDisExTimeRate = 0;
    int DailyTotalEXP = 0;
    int DailyTotalGold = 0;
    float DailyTotalCustomRate = 0;
    int DailyCustomBagID = 0;

    static void Describe(engine::Type<GlobalVarData>& type);
};

/// The numbers of the economy, in row 1. Most are for the server.
class GlobalVarConfigData : public ConfigObject {
public:
    List<Ptr<GlobalVarData>> datas;

    static void Describe(engine::Type<GlobalVarConfigData>& type);
    void OnAfterDeserialize() override;

    // Null when no row has the id.
    Ptr<GlobalVarData> GetGlobalVarData(int id) const { return _dictionary.ValueOr(id); }
    // For callers that hold the id as text, such as "1" for row 1; the index itself is keyed by
    // int.
    Ptr<GlobalVarData> GetGlobalVarData(std::string_view id) const { return FindByText(_dictionary, id); }

private:
    RowIndex<int, GlobalVarData> _dictionary;
};

} // namespace Script
