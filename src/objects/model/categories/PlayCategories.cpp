/*
 * Connects level events to what colour blocks, weapon points and lootable objects do in play. The
 * colour block is chosen as play starts and held until the background next changes. Weapon points
 * and lootables are hooked when play starts, lootables also on creation, and their events lead to
 * the player and the loot module. Hooking goes through JoinOnce, since the same object can be met
 * at more than one start.
 */
#include "objects/model/categories/PlayCategories.h"

#include "economy/rewards/LootModule.h"
#include "objects/logic/player/Player.h"
#include "objects/logic/player/PlayerWeaponStates.h"
#include "objects/logic/triggers/ColorBlock.h"

namespace Script {

BackgroundBlockCategory::BackgroundBlockCategory() {
    _levelManager.LevelPlayInitedEvent += {this, &BackgroundBlockCategory::ChooseBlock};
    // The event also comes with false, which must not choose a block.
    _levelManager.LevelEditPlayEvent += {this, [this](bool starts) {
                                             if (starts) ChooseBlock();
                                         }};
    _levelManager.BackgroundChangedEvent += {this, &BackgroundBlockCategory::OnBackgroundChanged};
}

// Takes the block with the greatest x that is not beyond the born point: with the born point at 10
// and blocks at 3, 8 and 12, the one at 8 wins. Of two at the same x, the first listed stays.
void BackgroundBlockCategory::ChooseBlock() {
    _nearestBlock = nullptr;
    for (const Ptr<EditObject>& block : _objectManager.GetObjectListByType(ObjectType::ColorBlock).Values()) {
        const float x = block->GetWorldPosition().x;
        if (x <= _levelManager.GetBornPoint().x &&
            (!_nearestBlock || x > _nearestBlock->GetWorldPosition().x))
            _nearestBlock = block.Cast<ColorBlock>();
    }
    if (_nearestBlock) _nearestBlock->ApplyColor();
}

void BackgroundBlockCategory::OnBackgroundChanged() {
    // Emptied as it is read, so the colour is applied to one new background per choice, and later
    // changes do nothing until play starts again.
    const Ptr<ColorBlock> block = std::exchange(_nearestBlock, nullptr);
    if (block && !block->IsDestroyed()) block->ApplyColor();
}

WeaponPointCategory::WeaponPointCategory() {
    _levelManager.LevelEditPlayInitedEvent += {this, &WeaponPointCategory::OnPlayStart};
    _levelManager.LevelPlayInitedEvent += {this, &WeaponPointCategory::OnPlayStart};
}

void WeaponPointCategory::OnPlayStart() {
    for (const Ptr<IWeaponPoint>& point : _objectManager.GetWeaponPoints().Values())
        JoinOnce(point->EnterWeaponPointEvent, {this, &WeaponPointCategory::OnEnter});
}

void WeaponPointCategory::OnEnter(Ptr<IWeaponPoint> point) {
    _objectManager.GetPlayer()->SwitchWeaponState({point->GetWeaponState(), point->GetConfig()});
}

LootBlockCategory::LootBlockCategory() {
    _levelManager.LevelEditPlayInitedEvent += {this, &LootBlockCategory::OnPlayStart};
    _levelManager.LevelPlayInitedEvent += {this, &LootBlockCategory::OnPlayStart};
    _objectManager.CreateObjectEvent += {this, &LootBlockCategory::Watch};
}

void LootBlockCategory::Watch(Ptr<EditObject> object) {
    if (const auto lootable = object.As<ILootable>())
        JoinOnce(lootable->LootEvent, {this, &LootBlockCategory::OnLoot});
}

// Goes over those already listed; one hooked at its creation is not hooked twice, so a drop is
// passed on once.
void LootBlockCategory::OnPlayStart() {
    for (const Ptr<ILootable>& lootable : _objectManager.GetLootBlocks().Values())
        Watch(lootable.As<EditObject>());
}

void LootBlockCategory::OnLoot(Ptr<ILootable> lootable) { RequireModule<LootModule>().Loot(lootable); }

} // namespace Script
