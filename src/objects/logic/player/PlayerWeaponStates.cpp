/*
 * Turns the weapon calls into calls on the player controller: entering a weapon sets its mode, and
 * the combat weapons start and stop its attacks. The shooter hands over its gun settings on
 * entering.
 */
#include "objects/logic/player/PlayerWeaponStates.h"

#include "physics/player/PlayerController.h"
#include "physics/settings/WeaponSettings.h"

namespace Script {

void PlayerWeaponNone::EnterState() { _playerController->ExitCombatMode(); }
void PlayerWeaponCombat::Attack() { _playerController->StartAttack(); }
void PlayerWeaponCombat::AttackEnd() { _playerController->StopAttack(); }
void PlayerWeaponSword::EnterState() { _playerController->EnterCombatMode(); }
void PlayerWeaponShooter::EnterState() {
    _playerController->EnterShootoutMode(_config.As<PhysicsGunSettings>());
}

} // namespace Script
