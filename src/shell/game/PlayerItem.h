#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

enum class PlayerItemType { RareReward };

struct PlayerItemData {
    int Count = 0;
};

/// A count for each kind of item, zero until it is set.
class PlayerItem : public GameModuleBase {
public:
    /// Replaces the count.
    void AddCount(PlayerItemType type, int count) { GetItemData(type).Count = count; }
    int GetCount(PlayerItemType type) const { return _playerItemDatas.ValueOr(type).Count; }
    PlayerItemData& GetItemData(PlayerItemType type) { return _playerItemDatas.GetOrAdd(type); }

private:
    Map<PlayerItemType, PlayerItemData> _playerItemDatas;
};

} // namespace Script
