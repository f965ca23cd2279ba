/*
 * Keeps the weapon in the player's hand and exchanges it when another kind is offered. The weapon
 * objects set the controller's mode themselves as they are entered.
 */
#include "objects/logic/player/PlayerState.h"

#include "objects/logic/player/Player.h"
#include "objects/logic/player/PlayerWeaponPickaxe.h"
#include "physics/settings/PhysicsPlayerSettings.h"

namespace Script {

// The empty hand is set without EnterState, so making a state does not touch the controller's
// mode.
PlayerState::PlayerState(Ref<PlayerController> playerController)
    : WeaponState(Make<PlayerWeaponNone>(playerController)), _playerController(playerController) {}

void PlayerState::Reset(const PlayerObjectData& data) {
    SpeedLevel = static_cast<int>(data.PhysicsPlayerSettingsData->DefaultSpeedLevel);
}

void PlayerState::SwitchWeaponeState(const PlayerWeaponStateData& data) {
    // Only the kind is compared: other settings for the same kind are not taken over.
    if (WeaponState->GetState() == data.GetWeaponState()) return;
    // The old weapon leaves before the new one enters, so the new one has the last word on the
    // controller's mode.
    WeaponState->ExitState();
    WeaponState = MakeWeapon(data);
    WeaponState->EnterState();
}

Ptr<PlayerWeaponStateBase> PlayerState::MakeWeapon(const PlayerWeaponStateData& data) const {
    switch (data.GetWeaponState()) {
    case WeaponStateDefine::Sword: return Make<PlayerWeaponSword>(_playerController);
    case WeaponStateDefine::Shoot: return Make<PlayerWeaponShooter>(_playerController, data.GetConfig());
    case WeaponStateDefine::Pickaxe: return Make<PlayerWeaponPickaxe>(_playerController, data.GetConfig());
    default: return Make<PlayerWeaponNone>(_playerController);
    }
}

} // namespace Script
