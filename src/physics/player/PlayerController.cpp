/*
 * Sets up the runner's body, colliders and settings and takes it through a run. OnAttached
 * publishes the instance, InitData builds the parts and calls Halt for the resting state, Begin
 * starts the run and Halt ends it. StartFly and SetAsHumanoidState switch between two sets of
 * gravity and capsule size. Speed comes from a level or is set outright, and a task later brings
 * the level's speed back. The physics queries at the end return views into shared buffers.
 */
#include "physics/player/PlayerController.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "levels/LevelManager.h"
#include "physics/PhysicsController.h"
#include "physics/PhysicsNames.h"
#include "physics/bullets/PhysicsBulletSystem.h"
#include "physics/player/MotionTrail.h"

namespace Script {

namespace {

using engine::Layers, engine::Physics, engine::Triggers;

constexpr float kLongestFrame = 0.05f;
constexpr Vec3 kFootBoxSize{1, 0.5f, 1};

} // namespace

// Null until a controller has been attached in this run state, so callers test it.
Ref<PlayerController> PlayerController::Instance() { return engine::RunState<Ref<PlayerController>>(); }

void PlayerController::OnAttached() {
    engine::RunState<Ref<PlayerController>>() = this;
    teamId = kTeamId;
    isAttackable = isDamageable = true;
    Owner()->SetTag(PhysicsTag::Player);
    Owner()->SetLayer(Layers::Named(PhysicsLayer::Player));
}

void PlayerController::InitData(Ptr<PhysicsPlayerSettings> settings) {
    engine::Time::SetFixedDelta(kStep);
    engine::Time::SetMaximumDelta(kLongestFrame);
    // Stored before SetGravity and AddColliders, which both read it.
    _settings = std::move(settings);
    SetGravity(_settings->gravity.y);
    // With no application running, the height limit and the camera are left as they are, and no
    // camera event is subscribed.
    if (const GameApplication* application = GameApplication::CurrentApplication()) {
        _maxHeight = static_cast<float>(CurrentStageConfig().RowCount());
        _gameCamera = application->AppCamera().Get();
        _gameCamera->CameraMoveEvent += {this, &PlayerController::OnCameraMoved};
    }
    _motionTrail = Owner()->AddComponent<MotionTrail>();

    using L = PhysicsLayer;
    _ground = {Layers::Mask({L::Ground, L::OpenGround})};
    // The same layers as the ground, with trigger colliders left out.
    _solidGround = {_ground.layers, Triggers::Ignore};
    // Built by exclusion: a layer counts as an obstacle unless it is listed here.
    _obstacles = {~Layers::Mask({L::IgnoreCapsuleCast, L::Player, L::OpenGround, L::Boss}), Triggers::Ignore};
    _ropes = {Layers::Mask({L::Rope})};
    _springs = {Layers::Mask({L::Spring})};
    _platformColliderBuffer.reserve(2 * _colliderBuffer.size());

    _rigidbody = Owner()->GetOrAddComponent<engine::Body>();
    _rigidbody->interpolate = true;
    // With a threshold of 0 the body does not doze off when it is slow; Pause puts it to sleep
    // explicitly.
    _rigidbody->sleepThreshold = 0;
    AddColliders();
    // Needs the trail and the body, which Halt uses without a check, so both are made above.
    Halt();

    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPassEvent += {this, &PlayerController::StopHoverJump};
    levels.LevelEditQuitEvent += {this, &PlayerController::ClearBlinkQueue};
    levels.LevelPlayQuitEvent += {this, &PlayerController::ClearBlinkQueue};
    levels.LevelEditPlayEvent += {this, [this](bool isPlaying) {
                                      // Only the end of a play test in the editor clears the
                                      // flashes; its start keeps them.
                                      if (!isPlaying) ClearBlinkQueue();
                                  }};
}

void PlayerController::AddColliders() {
    const float friction = PhysicsController::Instance()->defaultPhysicMaterial.friction;
    for (Ref<engine::CapsuleCollider>& capsule : _capsuleColliders) {
        capsule = Owner()->AddComponent<engine::CapsuleCollider>();
        capsule->friction = friction;
    }
    // The first capsule only reports contacts, without blocking; the foot box and any further
    // capsule keep their solid default.
    _capsuleColliders[0]->SetTrigger(true);
    _boxCollider = Owner()->AddComponent<engine::BoxCollider>();
    _boxCollider->friction = friction;
    _boxCollider->SetSize(kFootBoxSize);
    // Comes last because it sizes the capsules and places the foot box, which must all exist.
    SetAsHumanoidCollider();
}

void PlayerController::SetAsHumanoidCollider() { SetCapsule(_settings->radius, _settings->height); }

void PlayerController::SetCapsule(float radius, float height) {
    for (const Ref<engine::CapsuleCollider>& capsule : _capsuleColliders) {
        capsule->SetCenter(_settings->center);
        capsule->SetRadius(radius);
        capsule->SetHeight(height);
    }
    // Lines the foot box up with the bottom of a capsule centred at y 0: height 2 gives a centre
    // of -0.75, so the box spans -1 to -0.5.
    _boxCollider->SetCenter({0, (kFootBoxSize.y - height) / 2, 0});
}

// Gravity belongs to the whole physics world, so this acts on other bodies too. Only y changes.
void PlayerController::SetGravity(float g) {
    const Vec3 gravity = Physics::Gravity();
    Physics::SetGravity({gravity.x, g, gravity.z});
}

void PlayerController::OnEnterPlayState() {
    SetAsHumanoidState();
    // Follows SetAsHumanoidState, which may start a hover jump, and precedes the wait below, which
    // is itself a task and would be stopped with the rest.
    StopAllTasks();
    for (const Ref<engine::CapsuleCollider>& capsule : _capsuleColliders) capsule->SetEnabled(true);
    _isJump = false;
    if (IsShooterMode()) WaitForEndOfFrameToExecute({this, [this] { onForceFlyMode(); }});
    if (IsFreeMode()) AdjustModelRotation(Direction::Right);
}

void PlayerController::Begin() {
    _blinkQueue.Sort();
    _rigidbody->SetKinematic(false);
    _isMove = _isStarted = true;
    // A run that begins against the wall where the last one ended is held anew, and says so.
    _isPaused = _shouldApplyForce = _isFlying = _isIdle = false;
    // Starts from the present place, so that the way from where the last run ended does not count
    // as movement.
    _previousPosition = Position();
    CalcCameraOffset();
    // The modes come after the resets, which would otherwise overwrite what they set.
    if (IsShooterMode()) SetAsSpaceShooterMode();
    if (IsFreeMode()) SetAsFreeMode();
}

// Returns the runner to rest: upright, kinematic, with flags cleared and the tasks listed below
// stopped. InitData uses it too, so it must also work before any run has begun.
void PlayerController::Halt() {
    StopHoverJump();
    ResetAttackingStayOnAirState();
    DisableTrail();
    if (IsFreeMode()) HandleOnHaltInFreeMode();

    Owner()->SetRotation({1, 0, 0, 0});
    _rigidbody->SetKinematic(true);
    _isStarted = _isPaused = _isMove = _isChasingCamera = false;
    _isFingerDown = _isTouched = _allowSlideEndingJump = _allowJumpPointJump = false;
    _isFlying = _shouldApplyForce = _ignoreDrag = false;
    _isSliding = _ignoreRope = false;
    _speedRate = 1;
    _fallingStart.reset();
    _currentRopeCollider = nullptr;

    // Asked before the loop stops the routine; afterwards it would no longer count as running, and
    // the area would stay visible.
    if (_attackRoutine.IsRunning()) PhysicsController::Instance()->HideAttackArea();
    for (TaskHandle* task : {&_resetToDefaultMoveSpeedRoutine, &_deathAnimationTask, &_ignoreRopeTask,
                             &_attackRoutine, &_attackPhaseTimerRoutine})
        task->Stop();
    DropGun();
    _isCombat = isShootout = _isGunFireInvoked = false;
}

void PlayerController::Pause() {
    _isPaused = true;
    _rigidbody->Sleep();
}

void PlayerController::Resume() {
    _isPaused = false;
    _rigidbody->Wake();
}

// Does nothing before Begin or when already flying, so onSetAsFlyState reports only real changes.
void PlayerController::StartFly() {
    if (_isFlying || !_isStarted) return;
    SetGravity(_settings->flyGravity.y);
    StopHoverJump();
    SetCapsule(_settings->flyRadius, _settings->flyHeight);
    _isFlying = true;
    // A finger already held down applies force at once, without a new touch.
    if (_isFingerDown) _shouldApplyForce = true;
    onSetAsFlyState();
}

// The upright capsule is restored in any case; the rest happens only when coming out of flight, so
// onSetAsHumanState is not raised for a runner already on foot.
void PlayerController::SetAsHumanoidState() {
    SetAsHumanoidCollider();
    if (!_isFlying) return;
    TiltModel(0);
    SetGravity(_settings->gravity.y);
    _isFlying = _shouldApplyForce = false;
    _fallingStart.reset();
    // A finger still held from flying carries over into a hover jump, if that is allowed and the
    // mode is parkour.
    if (_isFingerDown && shouldProcessHoverJump && IsParkour()) StartHoverJump();
    onSetAsHumanState();
}

void PlayerController::WaitForEndOfFrameToExecute(Action<> action) {
    StartTask(RunAtEndOfFrame(std::move(action)));
}

void PlayerController::SetSpeedLevel(Script::SpeedLevel level) {
    _speedLevel = level;
    _speed = _settings->GetSpeed(static_cast<int>(level));
    onSpeedLevelChange(level);
}

// Leaves the speed level alone, so that ResetToDefaultMoveSpeedRoutine can return to it.
void PlayerController::SetAbsoluteSpeed(float speed) {
    _speedRate = 1;
    _speed = speed;
}

void PlayerController::InvokeResetToDefaultMoveSpeedRoutine(float time) {
    // While one reset is pending, further calls are ignored, and the delay of the first one holds.
    if (!_resetToDefaultMoveSpeedRoutine.IsRunning())
        _resetToDefaultMoveSpeedRoutine = StartTask(ResetToDefaultMoveSpeedRoutine(time));
}

Task PlayerController::ResetToDefaultMoveSpeedRoutine(float time) {
    // Waits at least one step, then until the runner falls, and only then counts the delay: with
    // 0.5 the speed returns half a second after the fall begins. The level is read at the end, so
    // a change made meanwhile is respected.
    do co_await engine::NextStep();
    while (Velocity().y >= 0);
    co_await engine::Seconds(time);
    SetSpeedLevel(_speedLevel);
}

void PlayerController::EnableTrailWithParams(float duration, float interval, float alpha, float xOffset,
                                             bool isBackground) {
    _motionTrail->SetParams(duration, interval, alpha, xOffset, isBackground);
    _motionTrail->SetEnabled(true);
}

void PlayerController::DisableTrail() { _motionTrail->SetEnabled(false); }

void PlayerController::OnFrame() {
    if (!_isStarted) return;
    // Shooter mode has an update of its own and skips the attack keys below.
    if (IsShooterMode()) return HandleOnShooterModeUpdate();
    if (IsFreeMode()) HandleMove(GetCurrentDirection());
    PollAttackKeys();
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.Owner()->Tag();
    if (tag == PhysicsTag::ReviveCheckPoint) onRevivePointTriggered();
    if (tag == PhysicsTag::EndPoint) onEndPointTriggered();
}

void PlayerController::SetY(float y) {
    const Vec3 position = Position();
    Owner()->SetPosition({position.x, y, position.z});
}

PlayerController::Hits PlayerController::Raycast(Vec3 from, Vec3 direction, float length,
                                                 engine::QueryFilter filter) {
    // The view covers only the hits found and lasts until the next Raycast or BoxCast, which write
    // to the same buffer. Copy what has to outlive that.
    return Hits(_hitBuffer).first(Physics::Raycast({from, direction}, length, _hitBuffer, filter));
}

PlayerController::Hits PlayerController::BoxCast(Bounds box, Vec3 direction, float length,
                                                 engine::QueryFilter filter) {
    return Hits(_hitBuffer).first(Physics::BoxCast(box, direction, length, _hitBuffer, filter));
}

PlayerController::Colliders PlayerController::OverlapBox(Bounds box, engine::QueryFilter filter) {
    // Shares its buffer with OverlapCapsule, so a loop over the result must not start another
    // overlap query.
    return Colliders(_colliderBuffer).first(Physics::OverlapBox(box, _colliderBuffer, filter));
}

PlayerController::Colliders PlayerController::OverlapCapsule(Vec3 center, float reach, float radius,
                                                             engine::QueryFilter filter) {
    const int count =
        Physics::OverlapCapsule(center + kUp * reach, center - kUp * reach, radius, _colliderBuffer, filter);
    return Colliders(_colliderBuffer).first(count);
}

} // namespace Script
