/*
 * Walks an object's loot entries and makes an item for each, skipping an entry that yields none.
 */
#include "economy/rewards/LootModule.h"

#include "levels/items/GameItemModule.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

void LootModule::Spawn(const ILootable& lootable) const {
    for (const LootData& entry : lootable.GetLootData())
        if (const Ptr<ILootItem> item = GetLootItem(entry)) {
            // Create takes no arguments, so the item must hold its entry before the call.
            item->SetLootData(entry);
            item->Create();
        }
}

Ptr<ILootItem> LootModule::GetLootItem(const LootData& entry) const {
    return entry.Type == LootType::GameItem
               ? RequireModule<GameItemModule>().CreateGameItem(entry.LootId).As<ILootItem>()
               : nullptr;
}

} // namespace Script
