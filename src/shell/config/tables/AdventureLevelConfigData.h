#pragma once

#include "levels/LevelMode.h"
#include "shell/config/ConfigObject.h"

namespace Script {

/// A built-in level. `Process`, `IsOpen` and the current counts are overwritten with the player's progress.
struct AdventureLevelData : Counted {
    int Id = 0;
    NullableString LevelId;
    NullableString LevelName;
    NullableString ThumbnailPath;
    /// From 0 to 1.
    float Process = 0;
    int Difficulty = 0;
    int CurrentRareItemNum = 0;
    int TotalRareItemNum = 0;
    int CurrentCommonItemNum = 0;
    int TotalCommonItemNum = 0;
    bool IsOpen = false;
    int NeedRareItemNum = 0;
    int CurrentCoin = 0;
    int Coin = 0;
    int Exp = 0;
    int Power = 0;
    LevelMode levelMode = LevelMode::Parkour;

    static void Describe(engine::Type<AdventureLevelData>& type);

    /// The name in the player's language, if there is one.
    std::optional<std::string> GetTitle() const;
};

/// The adventure map's levels, in its order.
class AdventureLevelConfigData : public ConfigObject {
public:
    List<Ptr<AdventureLevelData>> Datas;

    static void Describe(engine::Type<AdventureLevelConfigData>& type);
    void OnAfterDeserialize() override;

    const List<Ptr<AdventureLevelData>>* GetList(LevelMode mode) const { return _byMode.Find(mode); }
    Ptr<AdventureLevelData> GetDataByLevelId(const std::string& levelId) const {
        return _byLevelId.ValueOr(levelId);
    }

private:
    RowIndex<std::string, AdventureLevelData> _byLevelId;
    Map<LevelMode, List<Ptr<AdventureLevelData>>> _byMode;
};

} // namespace Script
