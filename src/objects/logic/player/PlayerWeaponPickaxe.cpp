/*
 * Strikes what lies in a box beside the player and shows one dig effect at the struck face. The
 * direction held last chooses the box, and with none held it lies where the player faces. Attack
 * finds and hits the targets, then passes their bounds to PlayDigEffect; a timer lets the next
 * blow through.
 */
#include "objects/logic/player/PlayerWeaponPickaxe.h"

#include "core/timers/TimerDelay.h"
#include "levels/stage/EffectModule.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "physics/settings/WeaponSettings.h"
#include "shell/game/GameManager.h"

namespace Script {

PlayerWeaponPickaxe::PlayerWeaponPickaxe(Ref<PlayerController> playerController,
                                         Ptr<PhysicsWeaponSetting> config)
    : PlayerWeaponStateBase(playerController, config),
      _pickaxeConfig(config.As<PhysicsPickaxeSettings>()),
      _player(Player::CurrentPlayer()) {}

// Removing it first keeps each direction in the list once. Up and then Down digs down; letting go
// of Down goes back to Up if that is still held.
void PlayerWeaponPickaxe::SetDigDirection(Direction direction) {
    _direction.Remove(direction);
    _direction.push_back(direction);
}

void PlayerWeaponPickaxe::Attack() {
    // The flag is cleared as it is read, so further attacks do nothing until OnAttackComplete sets
    // it. A blow that hits nothing costs the same wait.
    if (!_pickaxeConfig || !std::exchange(_canAttack, false)) return;
    Make<TimerDelay>(_pickaxeConfig->AttackDuration, Action<>(this, &PlayerWeaponPickaxe::OnAttackComplete),
                     false)
        ->Start();

    constexpr int kMaxColliders = 20;
    List<Bounds> blocks;
    for (const auto& block :
         ObjectManager::GetInstance()->GetAttackableObjectsInRangeExceptPlayer<IAttackable>(GetAttackBound(),
                                                                                            kMaxColliders)) {
        // Taken before the blow, so that the effect can be placed whatever the blow does to the
        // block.
        blocks.push_back(block->GetHitBounds());
        block->BeAttack(_pickaxeConfig->AttackPower);
    }
    if (!blocks.empty()) PlayDigEffect(blocks);
}

Bounds PlayerWeaponPickaxe::GetAttackBound() const {
    const PhysicsPickaxeSettings& reach = *_pickaxeConfig;
    const auto box = [this](Vec2 offset, Vec2 size) {
        // The settings give full sizes and the box takes half: a size of 2 by 1 reaches 1 to each
        // side and 0.5 up and down.
        return Bounds{_player->GetPosition() + Vec3(offset, 0), Vec3(size, 1) * 0.5f};
    };
    switch (DigDirection()) {
    case Direction::Down: return box(reach.AttackDownDistance, reach.AttackTopRange);
    case Direction::Up:
        return box(reach.AttackTopDistance, {reach.AttackTopDistance.x, reach.AttackTopRange.y});
    case Direction::None:
        return box(reach.AttackForwardDistance + Vec2(_player->GetFaceDirection(), 0),
                   reach.AttackForwardRange);
    default: return box(reach.AttackDownDistance, {reach.AttackDownDistance.x, reach.AttackTopRange.y});
    }
}

// Needs at least one block, as the first is the fallback when none lies in line. Otherwise the
// last block that is in line with the player and ahead counts. Digging down from (3, 5), a block
// from x 2.5 to 3.5 and y 3 to 4 puts the effect at (3, 4), on its upper face.
void PlayerWeaponPickaxe::PlayDigEffect(const List<Bounds>& blocks) const {
    const Vec2 from = _player->GetPosition();
    const bool vertical = DigDirection() == Direction::Up || DigDirection() == Direction::Down;
    const bool onward = vertical ? DigDirection() == Direction::Up : _player->GetFaceDirection() > 0;
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;

    Bounds struck = blocks.front();
    for (const Bounds& block : blocks) {
        const bool inLine = block.Min()[across] < from[across] && from[across] < block.Max()[across];
        if (inLine && (onward ? block.Min()[along] > from[along] : block.Min()[along] < from[along]))
            struck = block;
    }
    Vec2 point = from;
    point[along] = (onward ? struck.Min() : struck.Max())[along];
    RequireModule<EffectModule>().PlayStageEffect(EffectDefine::DigEffect, point, true);
}

} // namespace Script
