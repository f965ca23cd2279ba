/*
 * Defines the weapons as exchangeable objects behind one base, so that input can be passed on
 * without asking which weapon is held. PlayerState compares the kind on offer with GetState, then
 * calls ExitState on the old weapon and EnterState on the new one. Inputs that a weapon does not
 * override do nothing.
 */
#pragma once

#include "core/Prelude.h"
#include "objects/model/WeaponStateDefine.h"
#include "shell/game/Direction.h"

namespace Script {

class PlayerController;
struct PhysicsWeaponSetting;

/// What a weapon point offers.
class PlayerWeaponStateData {
public:
    PlayerWeaponStateData(WeaponStateDefine stateDefine, Ptr<PhysicsWeaponSetting> config)
        : _stateDefine(stateDefine), _config(std::move(config)) {}

    WeaponStateDefine GetWeaponState() const { return _stateDefine; }
    // The reference is good only as long as this object lives.
    const Ptr<PhysicsWeaponSetting>& GetConfig() const { return _config; }

private:
    WeaponStateDefine _stateDefine;
    Ptr<PhysicsWeaponSetting> _config;
};

/// The weapon in the player's hand, which decides what the attack input does.
class PlayerWeaponStateBase : public Counted {
public:
    // The settings may be left out, as for the empty hand and the sword. Construction does not
    // enter the weapon; whoever puts it in the hand calls EnterState.
    explicit PlayerWeaponStateBase(Ref<PlayerController> playerController,
                                   Ptr<PhysicsWeaponSetting> config = {})
        : _playerController(playerController), _config(std::move(config)) {}

    virtual void EnterState() = 0;
    virtual void ExitState() {}
    virtual WeaponStateDefine GetState() const = 0;
    virtual void Attack() {}
    virtual void AttackEnd() {}
    virtual void SetDigDirection(Direction /*direction*/) {}
    virtual void CancelDigDirection(Direction /*direction*/) {}

protected:
    Ref<PlayerController> _playerController;
    Ptr<PhysicsWeaponSetting> _config;
};

// The empty hand: entering it ends the controller's combat mode, and attack input has no effect.
class PlayerWeaponNone : public PlayerWeaponStateBase {
public:
    using PlayerWeaponStateBase::PlayerWeaponStateBase;
    void EnterState() override;
    WeaponStateDefine GetState() const override { return WeaponStateDefine::None; }
};

/// A weapon whose attacks the controller carries out.
class PlayerWeaponCombat : public PlayerWeaponStateBase {
public:
    using PlayerWeaponStateBase::PlayerWeaponStateBase;
    void Attack() override;
    void AttackEnd() override;
};

class PlayerWeaponSword : public PlayerWeaponCombat {
public:
    using PlayerWeaponCombat::PlayerWeaponCombat;
    void EnterState() override;
    WeaponStateDefine GetState() const override { return WeaponStateDefine::Sword; }
};

// Its settings should be PhysicsGunSettings, since EnterState casts them to that type for the
// controller.
class PlayerWeaponShooter : public PlayerWeaponCombat {
public:
    using PlayerWeaponCombat::PlayerWeaponCombat;
    void EnterState() override;
    WeaponStateDefine GetState() const override { return WeaponStateDefine::Shoot; }
};

} // namespace Script
