/*
 * Chooses the animations for running, jumping, falling, springs, slides and flight. Most methods
 * first give way to GetStateActive(), then pick a state from what the player is doing: flying,
 * sliding, firing, standing on ground. The flags _isFlying, _isOnSlide and _isFreeModeMoving are
 * set here and read by later calls, among them AttackFinish, which uses the last two to choose the
 * pose after an attack.
 */
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "objects/logic/player/AnimationControlBase.h"
#include "physics/player/PlayerAnimation.h"
#include "physics/player/PlayerController.h"

namespace Script {

void AnimationControlBase::StartMove(int fellGrid) {
    constexpr int kRollFromCells = 5;
    if (_isFlying || GetStateActive() || IsAttack(_currentAnimationState)) return;
    _playerAnimation.SetEmpty(true);
    if (_currentMode != LevelMode::Parkour && _currentMode != LevelMode::Shooter) return;
    // A fall of 4 cells goes straight into the running pose; one of 5 or more rolls first and has
    // the running pose queued behind the roll.
    if (fellGrid < kRollFromCells) return PlayUnlessCurrent(RunningPose());
    SetAnimatorState(State::DownRolling);
    _playerAnimation.SetNext(RunningPose());
}

void AnimationControlBase::Blocking() {
    if (_currentMode != LevelMode::Parkour || _isFlying || GetStateActive() ||
        IsAttack(_currentAnimationState) || !_controller->IsGrounded())
        return;
    PlayUnlessCurrent(State::Idle);
}

// The gun pose wins over catching up. FastRunning needs both conditions: the camera has started to
// move and the controller is chasing it.
AnimationStateDefine AnimationControlBase::RunningPose() const {
    if (InGunPose()) return State::RobRunning;
    const bool catchingUp =
        GameApplication::Current().AppCamera()->GetIsStartMove() && _controller->IsChasingCamera();
    return catchingUp ? State::FastRunning : State::Running;
}

void AnimationControlBase::CheckSpeedUp() {
    if (!GetStateActive() && _controller->IsGrounded() && InGunPose()) PlayUnlessCurrent(State::RobRunning);
}

void AnimationControlBase::Landing() { RaiseDust(true); }

void AnimationControlBase::Falling() {
    if (GetStateActive()) return;
    // This tests the firing flag alone, not InGunPose(), so the controller's isShootout plays no
    // part in the choice.
    if (_isGunFire) {
        PlayUnlessCurrent(State::RobJunpDown);
        return SetWeaponModelActive(true);
    }
    // The way down depends on the way up, so each spring jump gets its matching descent. A descent
    // such as WalkingDown has no case of its own, so another call during it leads to Falling.
    switch (_currentAnimationState) {
    case State::Running:
    case State::RobRunning:
    case State::FastRunning: _playerAnimation.SetEmpty(true); return SetAnimatorState(State::WalkingDown);
    case State::Jump: _playerAnimation.SetEmpty(true); return SetAnimatorState(State::Falling);
    case State::SmallSpringJump: return SetAnimatorState(State::SmallSpringJumpDown);
    case State::BigSpringJump: return SetAnimatorState(State::BigSpringJumpDown);
    case State::SuperSpringJump: return SetAnimatorState(State::SuperSpringJumpDown);
    // An air attack plays on; AttackFinish chooses the pose once its clip ends.
    case State::AirAttack: return;
    default: return SetAnimatorState(State::Falling);
    }
}

void AnimationControlBase::Jumping() {
    if (GetStateActive()) return;
    // A jump begun in mid-air raises no dust.
    if (_controller->IsGrounded()) RaiseDust(false);
    _playerAnimation.SetEmpty(true);
    SetWeaponModelActive(false);
    SetAnimatorState(InGunPose() ? State::RobJump : State::Jump);
    if (!InGunPose()) PlayAudioEffect(PlayerAudioEvent::JUMP);
}

void AnimationControlBase::SmallSpringJump() {
    if (GetStateActive()) return;
    _isGunFire ? PlayUnlessCurrent(State::RobJump)
               : SpringJump(State::SmallSpringJump, State::SmallSpringJumpDown);
}

void AnimationControlBase::BigSpringJump() {
    if (GetStateActive()) return;
    SetWeaponModelActive(false);
    SpringJump(State::BigSpringJump, State::BigSpringJumpDown);
}

void AnimationControlBase::SuperSpringJump() {
    if (GetStateActive()) return;
    SetWeaponModelActive(false);
    SpringJump(State::SuperSpringJump, State::SuperSpringJumpDown);
}

// Restarts the rising clip at most once per 0.1 seconds, but queues the descent on every call.
// After a bounce at 2.00, a touch at 2.05 leaves the clip running, and one at 2.15 restarts it.
// Ignored touches do not renew the time stamp. The stamp is shared by all spring sizes, so a big
// spring touched just after a small one changes only the queued descent.
void AnimationControlBase::SpringJump(State rising, State sinking) {
    // A spring bounces the player in every step for which they touch.
    constexpr float kSameBounceSeconds = 0.1f;
    if (engine::Time::Now() - _lastSpringJumpTime > kSameBounceSeconds) {
        SetAnimatorState(rising);
        _lastSpringJumpTime = engine::Time::Now();
    }
    _playerAnimation.SetNext(sinking);
}

void AnimationControlBase::StartSlide() {
    if (GetStateActive()) return;
    _isOnSlide = true;
    _playerAnimation.ClearPriority();
    SetAnimatorState(InGunPose() ? State::RobSlide : State::Slide);
}

void AnimationControlBase::EndSlide() {
    if (GetStateActive()) return;
    _isOnSlide = false;
    // If an attack is playing instead, it is left alone. With _isOnSlide now false, AttackFinish
    // will then choose a pose off the slide.
    if (_currentAnimationState == State::Slide || _currentAnimationState == State::RobSlide) {
        _playerAnimation.ClearPriority();
        SetAnimatorState(InGunPose() ? State::RobJunpDown : State::Falling);
    }
    ShowSlideEffect(false);
}

void AnimationControlBase::OnSetAsFlyState() {
    if (GetStateActive()) return;
    Show(_fly, true);
    SetAnimatorState(State::Airplane);
    // From here on StartMove, Blocking and SetFreeModeMoving are ignored until OnSetAsHumanState
    // clears the flag.
    _isFlying = true;
}

void AnimationControlBase::OnSetAsHumanState() {
    if (GetStateActive()) return;
    Show(_fly, false);
    _playerAnimation.SetEmpty(false);
    _isFlying = false;
    SetAnimatorState(_controller->IsGrounded() ? State::Running : State::Falling);
    RestoreBody();
}

void AnimationControlBase::SetFreeModeMoving(bool moving) {
    if (_currentMode != LevelMode::Free || _isFlying || GetStateActive()) return;
    // Stored even in mid-air, where the pose stays as it is, so that AttackFinish can later tell
    // Idle from Running.
    _isFreeModeMoving = moving;
    if (!_controller->IsGrounded()) return;
    SetWeaponModelActive(false);
    _playerAnimation.SetEmpty(false);
    SetAnimatorState(moving ? State::Running : State::Idle);
}

} // namespace Script
