/*
 * Keeps what the player holds during a play. Pickups placed in the level and blocks made by
 * CreateGameItem both report to OnDropItem, which copies the item's table row into the held list
 * under a fresh number and announces it. UseItem takes the first match out again unless it is
 * reusable. A replay empties the held list, while quitting also destroys the created items.
 */
#include "levels/items/GameItemModule.h"

#include "levels/LevelManager.h"
#include "levels/items/GameItemDigBlock.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/DataConfigManager.h"

namespace Script {

void GameItemModule::OnInited() {
    _configData =
        DataConfigManager::GetInstance()->GetConfigData<GameItemConfigData>(ConfigDataName::GameItemData);
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayInitedEvent += {this, &GameItemModule::OnPlayInited};
    levels.LevelReplayEvent += {this, [this] { _held.clear(); }};
    levels.LevelPlayQuitEvent += {this, &GameItemModule::OnClear};
    levels.LevelEditPlayEvent += {this, [this](bool starts) { starts ? OnPlayInited() : OnClear(); }};
}

void GameItemModule::OnPlayInited() {
    for (const auto& [id, pickup] : ObjectManager::GetInstance()->GetObjectList<IGameItem>()) {
        // Taking the handler off first keeps one subscription per pickup, however often a play is
        // inited over the same objects.
        pickup->GetGameItemEvent -= {this, &GameItemModule::OnDropItem};
        pickup->GetGameItemEvent += {this, &GameItemModule::OnDropItem};
    }
}

void GameItemModule::OnClear() {
    _held.clear();
    // The handler of DestroyEvent removes from this same list, so the loop walks a detached copy
    // that such a removal cannot disturb.
    for (const Ptr<GameItemBase>& item : std::exchange(_gameItemBaseList, {})) item->Destroy();
}

Ptr<IGameItem> GameItemModule::CreateGameItem(int id) {
    if (id != GameItemDigBlock::kItemId) return {};
    const auto item = Make<GameItemDigBlock>();
    item->GetGameItemEvent += {this, &GameItemModule::OnDropItem};
    item->DestroyEvent += {this, [this](const Ptr<GameItemBase>& gone) { _gameItemBaseList.Remove(gone); }};
    _gameItemBaseList.push_back(item);
    return item;
}

void GameItemModule::OnDropItem(const Ptr<IGameItem>& item) {
    const GameItemDataItem& row = *GetItemData(item->GetItemId());
    // The number is not reset by a replay or a clear: two pickups of one row get, say, 0 and 1,
    // and a later run goes on from 2.
    const GameItemData data{_nextGid++, row.ItemClass, row.ItemType, row.Id,
                            row.SrcId,  row.Thumb,     row.CanReuse, row.LimitCount};
    _held.push_back(data);
    GetItemEvent(data);
}

bool GameItemModule::UseItem(GameItemType type, int id) {
    const auto found = std::ranges::find_if(
        _held, [=](const GameItemData& item) { return item.ItemType == type && item.Id == id; });
    if (found == _held.end()) return false;
    // A copy, because the erase below ends the life of the element while the event still needs its
    // values.
    const GameItemData used = *found;
    if (!used.CanReuse) {
        _usedGids.push_back(used.GID);
        _held.erase(found);
    }
    UseItemEvent(used);
    return true;
}

bool GameItemModule::HasItemById(GameItemType type, int id) const {
    return std::ranges::any_of(
        _held, [=](const GameItemData& item) { return item.ItemType == type && item.Id == id; });
}

bool GameItemModule::HasItem(GameItemType type, int gid) const {
    return std::ranges::any_of(
        _held, [=](const GameItemData& item) { return item.ItemType == type && item.GID == gid; });
}

} // namespace Script
