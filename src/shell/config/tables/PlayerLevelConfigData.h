/*
 * Lists the experience and stamina figures of player levels and finds them by Id through a private
 * index.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct PlayerLevelData : Counted {
    int Id = 0;
    int NextLevelExp = 0;
    int MaxStamina = 0;

    static void Describe(engine::Type<PlayerLevelData>& type);
};

/// What each of a player's levels takes and gives.
class PlayerLevelConfigData : public ConfigObject {
public:
    List<Ptr<PlayerLevelData>> datas;

    static void Describe(engine::Type<PlayerLevelConfigData>& type);
    void OnAfterDeserialize() override;

    // Null for an id without a row, so a caller asking for the level after the last one must
    // check.
    Ptr<PlayerLevelData> GetPlayerLevel(int id) const { return _dictionary.ValueOr(id); }
    Ptr<PlayerLevelData> GetPlayerLevel(std::string_view id) const { return FindByText(_dictionary, id); }

private:
    RowIndex<int, PlayerLevelData> _dictionary;
};

} // namespace Script
