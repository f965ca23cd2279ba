/*
 * Turns the controller's events into poses and stages the player's death. ContentUpdated has to
 * come before the pose calls, as it hands over the animator and finds the body and its parts.
 * Event-driven poses pass through SetAnimatorState, which plays them on the shared PlayerAnimation
 * and then sets the matching effects. Stopping or dying raises a flag, read through
 * GetStateActive, that turns away a further cause of death.
 */
#include "objects/logic/player/AnimationControlBase.h"

#include "engine/render/ParticleSystem.h"
#include "objects/logic/player/Player.h"
#include "physics/player/PlayerAnimation.h"
#include "physics/player/PlayerController.h"
#include "physics/player/PlayerEffect.h"
#include "shell/config/DataConfigManager.h"

namespace Script {

AnimationControlBase::AnimationControlBase(int id, Player* player, Action<> die)
    : _id(id),
      _player(player),
      _controller(player->PlayerController()),
      _die(std::move(die)),
      _playerAnimation(engine::Singleton<PlayerAnimation>()) {}

// `visit` must be generic, because the handlers differ in their parameters: StartMove takes an
// int, Landing takes nothing. OnMade and DestoyEvent both walk this list, so a pair added here is
// both joined and left.
template <class F>
void AnimationControlBase::ForEachEvent(F visit) {
    using Self = AnimationControlBase;
    PlayerController& controller = *_controller;
    visit(controller.onStartIdle, &Self::Blocking);
    visit(controller.onStartMoving, &Self::StartMove);
    visit(controller.onLanding, &Self::Landing);
    visit(controller.onStartFalling, &Self::Falling);
    visit(controller.onStartJumping, &Self::Jumping);
    visit(controller.onTakeDamage, &Self::TakeDamage);
    visit(controller.onStartSlide, &Self::StartSlide);
    visit(controller.onEndSlide, &Self::EndSlide);
    visit(controller.onSetAsFlyState, &Self::OnSetAsFlyState);
    visit(controller.onSetAsHumanState, &Self::OnSetAsHumanState);
    visit(controller.onBigSpringJump, &Self::BigSpringJump);
    visit(controller.onSmallSpringJump, &Self::SmallSpringJump);
    visit(controller.onSuperSpringJump, &Self::SuperSpringJump);
    visit(controller.onAttackAir, &Self::OnAttackAir);
    visit(controller.onAttackGround, &Self::OnAttackGround);
    visit(controller.onAttackSliding, &Self::OnAttackSliding);
    visit(controller.onSpeedLevelChange, &Self::OnSpeedChange);
    visit(controller.onEnterCombatMode, &Self::OnEnterCombat);
    visit(controller.onExitCombatMode, &Self::OnExitCombat);
    visit(controller.onGunFireStart, &Self::OnGunFireStart);
    visit(controller.onGunFireEnd, &Self::OnGunFireEnd);
    visit(controller.onGunFireStartOnGround, &Self::OnGunFireStartOnGround);
    visit(controller.onGunFireStartOnAir, &Self::OnGunFireStartOnAir);
    visit(controller.onGunFireStartWhileSliding, &Self::OnGunFireStartWhileSliding);
    visit(controller.FreeModeIdleEvent, &Self::FreeModeIdleEvent);
    visit(controller.FreeModeMoveEvent, &Self::FreeMoveEvent);
}

void AnimationControlBase::OnMade() {
    ForEachEvent([this](auto& event, auto handler) { event += {this, handler}; });
}

void AnimationControlBase::DestoyEvent() {
    ForEachEvent([this](auto& event, auto handler) { event -= {this, handler}; });
}

void AnimationControlBase::ContentUpdated(Ref<SceneObject> content, Ref<engine::Animator> animator) {
    // The animator is handed over first, since the pose set at the end of this method is played
    // through PlayerAnimation.
    _playerAnimation.ContentUpdated(_id, animator);
    _body = content;
    _fly = _body->Find("plane");
    _runEffect = ParticlesIn("player_run");
    _slideEffect = ParticlesIn("player_sliderparticle");
    _speed5Effect = _body->Find("player_speed");
    _playerEffect = _body->GetComponent<PlayerEffect>();
    // The pose in which the model arrives is kept, and RestoreBody puts it back on each Reset.
    _localScale = _body->LocalScale();
    _localPosition = _body->LocalPosition();
    _localRotation = _body->LocalRotation();
    Show(_speed5Effect, false);
    Show(_fly, false);
    if (_playerEffect) _playerEffect->CloseAll();
    SetAnimatorState(State::Jump);
}

void AnimationControlBase::Run(LevelMode mode) {
    // Parkour sets off running and other modes begin idle. For Shooter the pose makes no
    // difference, since SetOff turns to flying before using it.
    SetOff(mode, mode == LevelMode::Parkour ? State::Running : State::Idle);
}

// Prepares the pose directly instead of through SetAnimatorState, which would refuse it if the
// last run had ended in flight. The flying flag is cleared here for the same reason.
void AnimationControlBase::SetOff(LevelMode mode, State pose) {
    _playerAnimation.SetEmpty(true);
    _currentMode = mode;
    if (mode == LevelMode::Shooter) return ForceFlyMode();
    _playerAnimation.PrepareAnimation(pose);
    _currentAnimationState = pose;
    Show(_fly, false);
    _isFlying = false;
}

void AnimationControlBase::ForceFlyMode() {
    Show(_fly, true);
    SetAnimatorState(State::Airplane);
    _playerAnimation.SetNext(State::Airplane);
    _isFlying = true;
}

void AnimationControlBase::Start() {
    _playerAnimation.Start();
    // _isFlying is left out on purpose of order: SetOff and ForceFlyMode decide it, and a flight
    // they have begun must outlast this call.
    _isStop = _isDead = _isGunFire = _isFreeModeMoving = _isOnSlide = false;
}

void AnimationControlBase::Stop() {
    _isStop = true;
    _playerAnimation.Stop();
    Reset();
}

void AnimationControlBase::Reset() {
    // Goes past SetAnimatorState, which would turn Idle away while _isFlying is still set.
    _playerAnimation.PrepareAnimation(State::Idle);
    Show(_fly, false);
    _isFlying = _isFreeModeMoving = false;
    SetWeaponModelActive(false);
    StopAllEffect();
    RestoreBody();
}

void AnimationControlBase::RestoreBody() { _body->SetLocalPose(_localPosition, _localRotation, _localScale); }

void AnimationControlBase::SetAnimatorState(State state) {
    if (_isFlying && state != State::Airplane) return;
    _playerAnimation.Play(state);
    // Read back rather than copied from the argument, so that the effects follow the pose
    // PlayerAnimation reports.
    _currentAnimationState = _playerAnimation.GetCurrentState();
    PlayEffect(_currentAnimationState);
}

// Setting the same pose again would also restart its effects, since PlayEffect stops and replays
// the run particles.
void AnimationControlBase::PlayUnlessCurrent(State state) {
    if (_currentAnimationState != state) SetAnimatorState(state);
}

void AnimationControlBase::CauseOfDeath(Death death) {
    if (GetStateActive()) return;
    PlayAudioEffect(PlayerAudioEvent::DIE);
    _deathCause = death;
    // Raised before the staging begins, so a second cause that arrives during it is turned away at
    // the top.
    _isDead = true;
    StopAllEffect();
    SetWeaponModelActive(false);
    SetAnimatorState(death == Death::nip ? State::NipDeathUp : State::DeathUp);
    const auto motion =
        DataConfigManager::GetInstance()->GetDeathTackConfigData()->GetDeathTackItemDatas().At(death);
    // The offsets and the delay come from the table entry for this cause. DeathFall is passed
    // along as a callback, and _die is called as soon as this call returns, without a wait of its
    // own for the fall.
    _controller->PlayPhysicsDeathAnimation(motion->xOffset, motion->yOffsetMax, motion->delay,
                                           {this, &AnimationControlBase::DeathFall});
    _die();
}

// The cause was kept for this second half, so that NipDeathUp is followed by NipDeathDown, and
// DeathUp by DeathFall.
void AnimationControlBase::DeathFall() {
    SetAnimatorState(_deathCause == Death::nip ? State::NipDeathDown : State::DeathFall);
}

} // namespace Script
