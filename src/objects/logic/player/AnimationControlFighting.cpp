/*
 * Plays the attack and gun animations. An attack goes through OnAttackAnimation, which shows the
 * weapon and hooks AttackFinish to the end of the clip; AttackFinish then hides the weapon and
 * picks the pose that suits the player's situation. Both the attacks and AttackFinish do nothing
 * while GetStateActive() holds.
 */
#include "objects/logic/player/AnimationControlBase.h"
#include "objects/logic/player/Player.h"
#include "physics/player/PlayerAnimation.h"
#include "physics/player/PlayerController.h"

namespace Script {

bool AnimationControlBase::InGunPose() const { return _isGunFire && _controller->isShootout; }
void AnimationControlBase::SetWeaponModelActive(bool active) { Show(_player->WeaponModel(), active); }

void AnimationControlBase::OnAttackAir() {
    if (GetStateActive()) return;
    OnAttackAnimation(State::AirAttack);
    PlayAudioEffect(PlayerAudioEvent::AIRATTACK);
}

void AnimationControlBase::OnAttackGround(int phase) {
    constexpr std::array kCombo{State::GroundAttack1, State::GroundAttack2, State::GroundAttack3};
    if (GetStateActive()) return;
    // Phases 0 to 2 pick GroundAttack1 to GroundAttack3; a phase of 3 or -1 starts no animation,
    // yet the sound below still plays.
    if (phase >= 0 && phase < std::ssize(kCombo)) OnAttackAnimation(kCombo[phase]);
    PlayAudioEffect(PlayerAudioEvent::GROUONDATTACK);
}

void AnimationControlBase::OnAttackSliding() {
    if (GetStateActive()) return;
    OnAttackAnimation(State::AttackSliding);
    PlayAudioEffect(PlayerAudioEvent::SILDERATTACK);
}

void AnimationControlBase::OnGunFireStart() {
    _isGunFire = true;
    SetWeaponModelActive(true);
}

void AnimationControlBase::OnGunFireEnd() {
    AttackFinish();
    _isGunFire = false;
    // Needed although AttackFinish hides the weapon too, because that call returns early while
    // GetStateActive() holds.
    SetWeaponModelActive(false);
}

void AnimationControlBase::OnAttackAnimation(State state) {
    SetWeaponModelActive(true);
    _playerAnimation.SetEmpty(false);
    _playerAnimation.AnimationEnd = {this, &AnimationControlBase::AttackFinish};
    SetAnimatorState(state);
    ShowSlideEffect(false);
}

void AnimationControlBase::AttackFinish() {
    if (GetStateActive()) return;
    SetWeaponModelActive(false);
    _playerAnimation.ClearPriority();
    // The slide is tested first, so a sliding attack goes back to the slide and not to Falling or
    // Running.
    if (_isOnSlide) return SetAnimatorState(State::Slide);
    if (_currentMode == LevelMode::None) return;
    if (!_controller->IsGrounded()) return SetAnimatorState(State::Falling);
    SetAnimatorState(_currentMode == LevelMode::Free && !_isFreeModeMoving ? State::Idle : State::Running);
}

} // namespace Script
