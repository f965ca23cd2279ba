/*
 * Turns the player's entry into a gate into a change of mode. ModeEntry owns the trigger zone and
 * notes the change, then hands over to the subclass, which calls the player controller, announces
 * a weapon point, or does both. FlyEntry stands apart, with a physics item in place of the zone.
 */
#include "objects/logic/ModeEntries.h"

#include "levels/play/LevelTime.h"
#include "physics/items/PhysicsItemFlyEntry.h"
#include "physics/player/PlayerController.h"
#include "physics/settings/WeaponSettings.h"

namespace Script {

void ModeEntry::ContentUpdated() {
    CollidableObject::ContentUpdated();
    // The zone sits on the container, so new content needs neither another zone nor a second
    // subscription.
    if (_playerEnterComponent) return;
    _playerEnterComponent = _container->AddComponent<PlayerEnterComponent>();
    _playerEnterComponent->PlayerEnterEvent += {this, [this] {
                                                    NoteChangedByPlay();
                                                    OnPlayerEnter();
                                                }};
    LoadSound();
}

void HumanEntry::OnPlayerEnter() {
    PlaySound();
    PlayerController::Instance()->SetAsHumanoidState();
}

void WeaponEntry::OnPlayerEnter() {
    PlaySound();
    EnterWeaponPointEvent(this);
}

void WeaponEntry::Destroy() {
    ModeEntry::Destroy();
    EnterWeaponPointEvent.Clear();
}

void CombatEntry::OnPlayerEnter() {
    // The weapon point is announced before the controller enters combat mode.
    WeaponEntry::OnPlayerEnter();
    PlayerController::Instance()->EnterCombatMode();
}

Ptr<PhysicsWeaponSetting> ShootoutModeEntry::GetConfig() const {
    const auto settings = GetConfigData<PhysicsShootoutEntrySettings>();
    return settings ? settings->gunSetting : nullptr;
}

Ptr<PhysicsWeaponSetting> Pickaxe::GetConfig() const { return GetConfigData<PhysicsPickaxeSettings>(); }

void Pickaxe::Arm(bool armed) {
    // Shows the pickaxe even when disarming, so one that was taken in play is visible again in the
    // editor.
    SetVisible(true);
    WeaponEntry::Arm(armed);
}

void Pickaxe::OnPlayerEnter() {
    EnterWeaponPointEvent(this);
    // Calls the base version, because Pickaxe's own Arm would make it visible.
    WeaponEntry::Arm(false);
    SetVisible(false);
}

void FlyEntry::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (!_item) {
        _item = _container->AddComponent<PhysicsItemFlyEntry>();
        _item->Init(this);
        _item->TriggeredEvent += {this, &FlyEntry::OnTriggered};
        InitCollider(_item->boxCollider);
    }
    // Runs on every content update, since the item has to follow the new body.
    _item->SetBody(_content);
}

void FlyEntry::Arm(bool armed) {
    _item->Reset();
    _item->SetEnabled(armed);
}

void FlyEntry::OnTriggered() {
    NoteChangedByPlay();
    _frame = LevelTime::GetFixedCountSinceStart();
}

} // namespace Script
