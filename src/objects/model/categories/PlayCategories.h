#pragma once

#include "objects/model/categories/ObjectCategoryBase.h"

namespace Script {

class ColorBlock;

/// Starts a run in the colour of the last colour block before the born point.
class BackgroundBlockCategory : public ObjectCategoryBase {
public:
    BackgroundBlockCategory();

private:
    void ChooseBlock();
    /// A background that is built later begins in its own colour.
    void OnBackgroundChanged();

    Ptr<ColorBlock> _nearestBlock;
};

/// Hands the player the weapon of the point that was entered.
class WeaponPointCategory : public ObjectCategoryBase {
public:
    WeaponPointCategory();

private:
    void OnPlayStart();
    void OnEnter(Ptr<IWeaponPoint> point);
};

/// Passes what objects drop to the loot module.
class LootBlockCategory : public ObjectCategoryBase {
public:
    LootBlockCategory();

private:
    void Watch(Ptr<EditObject> object);
    void OnPlayStart();
    void OnLoot(Ptr<ILootable> lootable);
};

} // namespace Script
