#pragma once

#include "economy/rewards/LootData.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

class ILootable;

/// Turns the loot of a broken object into items to pick up, one for each entry.
class LootModule : public GameModuleBase {
public:
    void Loot(Ptr<ILootable> lootable) { Spawn(*lootable); }

private:
    void Spawn(const ILootable& lootable) const;
    Ptr<ILootItem> GetLootItem(const LootData& entry) const;
};

} // namespace Script
