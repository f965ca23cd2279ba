#pragma once

#include "objects/model/WeaponStateDefine.h"
#include "objects/model/records/EditObjectData.h"

// What a kind of level object can be, besides an object. The object manager keeps a list for each.

namespace engine {
class Renderer;
}

namespace Script {

struct LootData;
struct PhysicsWeaponSetting;

class IRestorable {
public:
    virtual ~IRestorable() = default;
    /// Back to how it was placed, on the return to the editor.
    virtual void RestoreToEdit() = 0;
    /// Back to how play begins, on a replay.
    virtual void RestoreToPlay() = 0;
};

/// Is put back by a revive too.
class IReviveRestore {
public:
    virtual ~IReviveRestore() = default;
    virtual void RestoreToPlay() = 0;
    /// The level clock's step in which it was last set off.
    virtual int GetTriggeredFrame() const { return 0; }
};

/// Has a property panel.
class IPanelEditableObject {
public:
    virtual ~IPanelEditableObject() = default;
    virtual Ptr<IPanelEditableData> GetEditData() = 0;
    virtual void EditComplete(Ptr<IPanelEditableData> /*data*/) {}
};

/// Shows a player's image.
class ICustomSkinBlock {
public:
    virtual ~ICustomSkinBlock() = default;
    virtual void SetCustomData(const std::string& imagePath, Vec2 size) = 0;
    /// Switches to another picture. What an empty name does depends on the kind.
    virtual void ReloadCustomSkin(const std::string& imageName) = 0;
    virtual std::string GetSkinFullName() const = 0;
    virtual Ref<engine::Renderer> GetRenderer() const = 0;
};

class IHorizontalTrigger {
public:
    virtual ~IHorizontalTrigger() = default;
    virtual Vec3 GetStartPosition() const = 0;
    virtual float HorizontalOffset() const = 0;
    virtual void Reached() = 0;
};

/// Offers a weapon to the player who enters it.
class IWeaponPoint {
public:
    virtual ~IWeaponPoint() = default;
    virtual WeaponStateDefine GetWeaponState() const = 0;
    virtual Ptr<PhysicsWeaponSetting> GetConfig() const = 0;

    Event<Ptr<IWeaponPoint>> EnterWeaponPointEvent;
};

class ILootable {
public:
    virtual ~ILootable() = default;
    virtual List<LootData> GetLootData() const = 0;

    /// It is to drop its loot.
    Event<Ptr<ILootable>> LootEvent;
};

/// Can be dug.
class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual void BeAttack(float value) = 0;
    virtual Bounds GetHitBounds() const = 0;
};

} // namespace Script
