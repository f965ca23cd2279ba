/*
 * Runs the player's sword and gun, the hits it takes and its death leap. StartAttack hands over to
 * GunFire in shootout, and otherwise plays a combo phase whose timers decide when the next swing
 * may start and when the combo lapses. The two modes exclude each other, and a change of mode goes
 * through DropGun. Damage halts the run and reports a code; the leap is a separate task.
 */
#include "engine/input/Input.h"
#include "physics/PhysicsController.h"
#include "physics/PhysicsNames.h"
#include "physics/bullets/PhysicsBulletSystem.h"
#include "physics/player/PlayerController.h"
#include "shell/game/HotKeyModule.h"

namespace Script {

using engine::Time;

void PlayerController::EnterCombatMode() {
    isShootout = false;
    DropGun();
    if (!std::exchange(_isCombat, true)) onEnterCombatMode(WeaponStateDefine::Sword);
}

void PlayerController::EnterShootoutMode(const Ptr<PhysicsGunSettings>& gunSettings) {
    if (!gunSettings) return engine::Log::Warning("Gun setting is null");
    if (isShootout && GetGunSetting() == gunSettings) return;

    _isCombat = false;
    DropGun();
    _physicsBulletSystem = Owner()->AddComponent<PhysicsBulletSystem>();
    _physicsBulletSystem->Init(gunSettings, kTeamId);
    // A change of guns within shootout sends no event, as the mode was already on.
    if (!std::exchange(isShootout, true)) onEnterCombatMode(WeaponStateDefine::Shoot);
    // GunFire returns early while its flag is set, so a trigger held through the change has to
    // start the new gun here.
    if (_isGunFireInvoked) _physicsBulletSystem->Fire();
}

void PlayerController::ExitCombatMode() {
    _isCombat = isShootout = false;
    DropGun();
    onExitCombatMode();
}

void PlayerController::DropGun() {
    if (const Ref<PhysicsBulletSystem> gun = std::exchange(_physicsBulletSystem, nullptr)) {
        gun->Ceasefire();
        gun->Destroy();
    }
}

Ptr<PhysicsGunSettings> PlayerController::GetGunSetting() const {
    return _physicsBulletSystem ? _physicsBulletSystem->GunSettings() : nullptr;
}

void PlayerController::StartAttack() {
    if (isShootout) return GunFire();
    if (!_isCombat) return;
    // Precedes the cooldown test, so a press too early for a swing can still hold the player up.
    // The flag allows one such hover until ResetAttackingStayOnAirState.
    if (_isOkToStayOnAirAttacking && !_isGrounded && !_isSliding)
        _attackingStayOnAirRoutine = StartTask(AttackingStayOnAirRoutine(_settings->onAirSpan));
    if (!std::exchange(_isOkToAttack, false)) return;

    _attackRoutine.Stop();
    _attackPhaseTimerRoutine.Stop();
    // From -1 the first swing is phase 0; with three phases it runs 0, 1, 2, 0. The max keeps a
    // setting of 0 from dividing by zero.
    _attackPhase = (_attackPhase + 1) % std::max(1, _settings->attackMaxPhase);
    _attackRoutine = StartTask(Attack(_settings->attackSustain));
    _attackPhaseTimerRoutine = StartTask(ResetAttackPhase());
    CallLater({this, &PlayerController::InvokeSetOkToAttack}, _settings->attackInterval);
    (_isSliding ? onAttackSliding : _isGrounded ? onAttackGround : onAttackAir)(_attackPhase);
}

void PlayerController::StopAttack() {
    if (!IsShooterMode()) GunStop();
}

Task PlayerController::Attack(float attackSustain) {
    const Ref<PhysicsController> display = PhysicsController::Instance();
    // The area follows the body and is swept again at each step, so an item is struck repeatedly
    // while CanBeHit allows it. At 120 steps a second, a sustain of 0.02 gives three sweeps.
    for (float elapsed = 0; elapsed < attackSustain; elapsed += Time::FixedDelta()) {
        const Vec2 offset = _settings->combatAreaOffset * Vec2(Facing(), 1);
        const Bounds area{Position() + Vec3(offset, 0), Vec3(_settings->combatAreaSize / 2.0f, 0.5f)};
        for (const Ref<engine::Collider>& collider :
             OverlapBox(area, {.triggers = engine::Triggers::Ignore})) {
            const auto item = collider ? collider->Owner()->GetComponent<PhysicsItemBase>() : nullptr;
            if (item && item != this && item->CanBeHit()) item->TakeDamage(0);
        }
        if (display->showAttackArea) display->ShowAttackArea(area.center, area.extents);
        co_await engine::NextStep();
    }
    onAttackFinish();
    display->HideAttackArea();
}

Task PlayerController::ResetAttackPhase() {
    co_await engine::Seconds(_settings->attackPhaseDuration);
    _attackPhase = -1;
}

Task PlayerController::AttackingStayOnAirRoutine(float onAirSpan) {
    _currentRopeCollider = nullptr;
    _isOkToStayOnAirAttacking = false;
    _rigidbody->SetLocks(kSlidingRigidbodyConstraints);
    for (float elapsed = 0; elapsed <= onAirSpan; elapsed += Time::FixedDelta()) co_await engine::NextStep();
    // A slide begun meanwhile needs Y locked too, so its locks are left alone.
    if (!_isSliding) _rigidbody->SetLocks(kDefaultRigidbodyConstraints);
}

// Unlocks Y itself, because the stopped routine never reaches its own unlocking.
void PlayerController::ResetAttackingStayOnAirState() {
    _isOkToStayOnAirAttacking = true;
    _attackingStayOnAirRoutine.Stop();
    _rigidbody->SetLocks(kDefaultRigidbodyConstraints);
}

void PlayerController::GunFire() {
    if (!isShootout || _isGunFireInvoked) return;
    if (_physicsBulletSystem) _physicsBulletSystem->Fire();
    (_isSliding ? onGunFireStartWhileSliding : _isGrounded ? onGunFireStartOnGround : onGunFireStartOnAir)();
    onGunFireStart();
    _isGunFireInvoked = true;
}

void PlayerController::GunStop() {
    if (isShootout) {
        if (_physicsBulletSystem) _physicsBulletSystem->Ceasefire();
        onGunFireEnd();
    }
    // Cleared outside shootout as well; otherwise a flag left from an earlier gun would block the
    // next GunFire.
    _isGunFireInvoked = false;
}

void PlayerController::PollAttackKeys() {
    const HotKeyList* names = HotKeyModule::GetGameHotKeyList(HotKeyActionDefine::Attack);
    if (!names) return;
    for (const NullableString& name : *names) {
        const engine::Key key = engine::KeyNamed(name);
        if (engine::Input::IsHeld(key)) GunFire();
        if (engine::Input::WasReleased(key)) GunStop();
    }
}

void PlayerController::TakeDamage(Ref<SceneObject> source) {
    if (!_isStarted) return;
    int code = 0;
    if (source) {
        const float elevation = Elevation(*source, *Owner());
        // On the ground a hit from beside gives 4 - 0 - 0 = 4; in the air one from above gives 4 -
        // 1 - 2 = 1.
        code = elevation < -kDiagonal ? 5 : 4 - (elevation > kDiagonal ? 1 : 0) - (_isGrounded ? 0 : 2);
    }
    Halt();
    onTakeDamage(code);
}

void PlayerController::PlayPhysicsDeathAnimation(float xOffset, float yOffset, float delay,
                                                 Action<> onStartDeathFalling) {
    if (_isStarted) Halt();
    _deathAnimationTask.Stop();
    _deathAnimationTask = StartTask(AnimateDeath({xOffset, yOffset}, delay, std::move(onStartDeathFalling)));
}

Task PlayerController::AnimateDeath(Vec2 offset, float delay, Action<> onStartDeathFalling) {
    constexpr float kFallTime = 2;
    if (IsFreeMode()) AdjustModelRotation(Direction::Right);
    co_await engine::Seconds(delay);

    for (const Ref<engine::CapsuleCollider>& capsule : _capsuleColliders) capsule->SetEnabled(false);
    _boxCollider->SetEnabled(false);
    onCollidersOff();
    _rigidbody->SetLocks(kDefaultRigidbodyConstraints);
    _rigidbody->SetKinematic(false);
    _rigidbody->SetVelocity({offset.x, SpeedToRise(offset.y), 0});
    // Starts the measurement afresh, so that movement during the delay does not count as speed of
    // the leap.
    _previousPosition = Position();
    // Ends once the measured speed turns downward, past the top of the leap. An empty callback
    // keeps it measuring until the task is stopped.
    do {
        co_await engine::NextFrame();
        MeasureVelocity();
    } while (_currentVelocity.y >= 0 || !onStartDeathFalling);

    onStartDeathFalling();
    co_await engine::Seconds(kFallTime);
    _rigidbody->SetKinematic(true);
}

} // namespace Script
