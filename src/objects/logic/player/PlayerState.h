#pragma once

#include "objects/logic/player/PlayerWeaponStates.h"

namespace Script {

struct PlayerObjectData;

enum class PlayerRidingState { None, Plane };

/// What the player is at one moment, besides its place. A checkpoint keeps one to revive the player with.
class PlayerState : public Counted {
public:
    explicit PlayerState(Ref<PlayerController> playerController);

    Ptr<PlayerWeaponStateBase> WeaponState;
    /// The controller's mode, which follows the weapon; the pickaxe has none.
    WeaponStateDefine AttackState = WeaponStateDefine::None;
    PlayerRidingState RidingState = PlayerRidingState::None;
    int SpeedLevel = 0;

    void Reset(const PlayerObjectData& data);
    /// Nothing happens for the kind of weapon that is already held.
    void SwitchWeaponeState(const PlayerWeaponStateData& data);

    void Attack() const { WeaponState->Attack(); }
    void AttackEnd() const { WeaponState->AttackEnd(); }
    void SetDigDirection(Direction direction) const { WeaponState->SetDigDirection(direction); }
    void CancelDirDirection(Direction direction) const { WeaponState->CancelDigDirection(direction); }

private:
    Ptr<PlayerWeaponStateBase> MakeWeapon(const PlayerWeaponStateData& data) const;

    Ref<PlayerController> _playerController;
};

} // namespace Script
