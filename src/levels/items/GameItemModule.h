#pragma once

#include "levels/items/IGameItem.h"
#include "shell/config/tables/GameItemConfigData.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

class GameItemBase;

/// An item that the player holds: its row's values, and a number of its own.
struct GameItemData {
    int GID = 0;
    GameItemClass ItemClass{};
    GameItemType ItemType{};
    int Id = 0;
    int SrcId = 0;
    std::string Thumb;
    bool CanReuse = false;
    int LimitCount = 0;
};

/// The keys and blocks that the player holds. They last for one run.
class GameItemModule : public GameModuleBase {
public:
    Event<const GameItemData&> GetItemEvent, UseItemEvent;

    /// An item to drop into the level; only the dug block has one.
    Ptr<IGameItem> CreateGameItem(int id);
    /// False if none is held. A reusable one is kept.
    bool UseItem(GameItemType type, int id);

    bool HasItemById(GameItemType type, int id) const;
    bool HasItem(int id) const { return GetItemCount(id) > 0; }
    bool HasItem(GameItemType type) const { return GetItemCount(type) > 0; }
    bool HasItem(GameItemType type, int gid) const;
    int GetItemCount(int id) const {
        return static_cast<int>(std::ranges::count(_held, id, &GameItemData::Id));
    }
    int GetItemCount(GameItemType type) const {
        return static_cast<int>(std::ranges::count(_held, type, &GameItemData::ItemType));
    }
    Ptr<GameItemDataItem> GetItemData(int id) const { return _configData->GetItemConfig(id); }
    /// Whether that number was given out, and its item never used up.
    bool HasGID(int gid) const { return gid >= 0 && gid < _nextGid && !_usedGids.Contains(gid); }

protected:
    void OnInited() override;

private:
    void OnPlayInited();
    void OnDropItem(const Ptr<IGameItem>& item);
    void OnClear();

    Ptr<GameItemConfigData> _configData;
    /// In the order of picking up.
    List<GameItemData> _held;
    List<Ptr<GameItemBase>> _gameItemBaseList;
    List<int> _usedGids;
    int _nextGid = 0;
};

} // namespace Script
