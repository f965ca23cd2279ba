/*
 * Declares the gates and pick-ups that switch the player between running, fighting, shooting,
 * digging and flying. Those built on ModeEntry share one pattern: Arm switches the trigger zone on
 * for play and off for the editor, and OnPlayerEnter holds what differs. The weapon points add a
 * weapon state and an optional setting, which subscribers of their event can ask for.
 */
#pragma once

#include "objects/model/CollidableObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

class PhysicsItemFlyEntry;

/// A gate that changes how the player moves or fights, each time the player enters it.
class ModeEntry : public CollidableObject, public IRestorable {
public:
    using CollidableObject::CollidableObject;

    bool CanGroup() const override { return false; }
    void RestoreToEdit() override { Arm(false); }
    void RestoreToPlay() override { Arm(true); }

protected:
    void ContentUpdated() override;
    void EnterEditState() override { Arm(false); }
    void EnterPlayState() override { Arm(true); }
    // Needs the zone that ContentUpdated adds, so the content has to be there before the first
    // change of state.
    virtual void Arm(bool armed) { _playerEnterComponent->SetEnabled(armed); }
    // The change has been noted before this runs, so an override need not do it.
    virtual void OnPlayerEnter() = 0;

private:
    Ref<PlayerEnterComponent> _playerEnterComponent;
};

/// Ends a flight.
class HumanEntry : public ModeEntry {
public:
    using ModeEntry::ModeEntry;

protected:
    void OnPlayerEnter() override;
};

/// Only announces the entry: the category of weapon points switches the weapon.
class WeaponEntry : public ModeEntry, public IWeaponPoint {
public:
    using ModeEntry::ModeEntry;

    // Null stands for a point that brings no weapon setting of its own.
    Ptr<PhysicsWeaponSetting> GetConfig() const override { return {}; }
    void Destroy() override;

protected:
    void OnPlayerEnter() override;
};

// Besides announcing the sword, it puts the player controller into combat mode.
class CombatEntry : public WeaponEntry {
public:
    using WeaponEntry::WeaponEntry;

    WeaponStateDefine GetWeaponState() const override { return WeaponStateDefine::Sword; }

protected:
    void OnPlayerEnter() override;
};

// Announces the weapon state None and relies on the inherited entry for sound and event. It lifts
// the ban on grouping that ModeEntry sets.
class CombatExit : public WeaponEntry {
public:
    using WeaponEntry::WeaponEntry;

    WeaponStateDefine GetWeaponState() const override { return WeaponStateDefine::None; }
    bool CanGroup() const override { return true; }
};

// Its setting is the gun held inside the entry's own configuration, not the configuration itself.
class ShootoutModeEntry : public WeaponEntry {
public:
    using WeaponEntry::WeaponEntry;

    WeaponStateDefine GetWeaponState() const override { return WeaponStateDefine::Shoot; }
    Ptr<PhysicsWeaponSetting> GetConfig() const override;
};

/// Unlike the gates, it is gone once it has been taken.
class Pickaxe : public WeaponEntry, public IReviveRestore {
public:
    using WeaponEntry::WeaponEntry;

    WeaponStateDefine GetWeaponState() const override { return WeaponStateDefine::Pickaxe; }
    Ptr<PhysicsWeaponSetting> GetConfig() const override;
    bool CanGroup() const override { return true; }
    // Arm is virtual, so this also shows a pickaxe that had been taken.
    void RestoreToPlay() override { Arm(true); }

protected:
    void Arm(bool armed) override;
    void OnPlayerEnter() override;
};

/// Begins a flight.
class FlyEntry : public CollidableObject, public IRestorable, public IReviveRestore {
public:
    using CollidableObject::CollidableObject;

    bool CanGroup() const override { return false; }
    void RestoreToEdit() override { Arm(false); }
    void RestoreToPlay() override { Arm(true); }
    int GetTriggeredFrame() const override { return _frame; }

protected:
    // The collider comes from the physics item, so the base must not create another.
    bool NeedCreateCollider() const override { return false; }
    void ContentUpdated() override;
    void EnterEditState() override { Arm(false); }
    void EnterPlayState() override { Arm(true); }

private:
    void Arm(bool armed);
    void OnTriggered();

    Ref<PhysicsItemFlyEntry> _item;
    int _frame = 0;
};

} // namespace Script
