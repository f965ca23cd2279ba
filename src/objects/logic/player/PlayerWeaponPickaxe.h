#pragma once

#include "objects/logic/player/PlayerWeaponStates.h"

namespace Script {

class IAttackable;
class Player;
struct PhysicsPickaxeSettings;

/// Digs forward, or up or down while that direction is held. Without settings it does nothing.
class PlayerWeaponPickaxe : public PlayerWeaponStateBase {
public:
    PlayerWeaponPickaxe(Ref<PlayerController> playerController, Ptr<PhysicsWeaponSetting> config);

    void EnterState() override {}
    WeaponStateDefine GetState() const override { return WeaponStateDefine::Pickaxe; }
    void Attack() override;
    void SetDigDirection(Direction direction) override;
    void CancelDigDirection(Direction direction) override { _direction.Remove(direction); }

private:
    Direction DigDirection() const { return _direction.empty() ? Direction::None : _direction.back(); }
    Bounds GetAttackBound() const;
    void PlayDigEffect(const List<Bounds>& blocks) const;
    void OnAttackComplete() { _canAttack = true; }

    Ptr<PhysicsPickaxeSettings> _pickaxeConfig;
    Player* _player;
    /// The held directions, the latest last.
    List<Direction> _direction;
    bool _canAttack = true;
};

} // namespace Script
