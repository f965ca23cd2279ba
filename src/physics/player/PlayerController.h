#pragma once

#include "engine/physics/Physics.h"
#include "levels/LevelMode.h"
#include "objects/model/Direction4x.h"
#include "objects/model/WeaponStateDefine.h"
#include "physics/PhysicsItemBase.h"
#include "physics/SpeedLevel.h"
#include "physics/player/BlinkQueue.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "shell/game/Direction.h"

namespace ZemCore {
class GameCamera;
}

namespace Script {

class MotionTrail;
class PhysicsBulletSystem;
class PhysicsItemBreakableStone;
class PhysicsItemRope;
class PhysicsItemRopeSegment;
struct PhysicsGunSettings;

/// The runner's body. The simulation carries it up and down; each step moves it along, and probes what is
/// around it.
///
/// Its position is the centre of its capsule. The code is split by behaviour, one file to a section of this
/// class.
class PlayerController : public PhysicsItemBase {
public:
    static constexpr int kTeamId = 1;
    static constexpr int kDefaultRigidbodyConstraints = engine::Body::kLockX;
    static constexpr int kSlidingRigidbodyConstraints = engine::Body::kLockX | engine::Body::kLockY;
    /// The physics step that the runner sets, in seconds.
    static constexpr float kStep = 0.008333334f;

    /// Empty until the player has been made.
    static Ref<PlayerController> Instance();

    /// A wall has stopped the run.
    Event<> onStartIdle;
    /// With the number of cells fallen.
    Event<int> onStartMoving;
    Event<> onStartFalling, onLanding;
    /// In this order: a jump is asked for; it takes off; there is room overhead to show it.
    Event<> onProcessJump, onJump, onStartJumping;
    Event<> onJumpPointJump, onSmallSpringJump, onBigSpringJump, onSuperSpringJump;
    Event<> onStartSlide, onEndSlide;
    Event<> onSetAsFlyState, onSetAsHumanState;
    /// A Shooter level wants the player in its flying form.
    Event<> onForceFlyMode;
    Event<Script::SpeedLevel> onSpeedLevelChange;
    /// With the phase of the combo.
    Event<int> onAttackAir, onAttackGround, onAttackSliding;
    Event<> onAttackFinish;
    Event<> onGunFireStart, onGunFireStartOnGround, onGunFireStartOnAir, onGunFireStartWhileSliding,
        onGunFireEnd;
    Event<WeaponStateDefine> onEnterCombatMode;
    Event<> onExitCombatMode;
    /// With where the hit came from: 0 nowhere, 5 below; in the air 1 above and 2 beside; on the ground 3
    /// above and 4 beside.
    Event<int> onTakeDamage;
    Event<> onEndPointTriggered, onRevivePointTriggered;
    /// Its colliders have been switched off, as at a death. They send no exit from what they were in.
    Event<> onCollidersOff;
    Event<Direction> FreeModeFaceChangedEvent;
    Event<> FreeModeIdleEvent, FreeModeMoveEvent;

    /// Whether a held jump is tried again at every step.
    bool shouldProcessHoverJump = false;
    bool isShootout = false;

    // Set-up and state

    /// Adds the body and its colliders, and sets the simulation's pace and gravity. Called once.
    void InitData(Ptr<PhysicsPlayerSettings> settings);
    /// The visible model, a child of this object.
    void SetBody(Ref<SceneObject> body) { _body = body; }
    void SetConfigData(Ptr<PhysicsPlayerSettings> settings) { _settings = std::move(settings); }
    void SetMode(LevelMode mode) { _levelMode = mode; }
    static void SetGravity(float g);

    void OnEnterPlayState();
    void Begin();
    void Halt();
    void Pause();
    void Resume();
    void RestoreToPlay() { _blinkQueue.Rewind(); }
    void StartFly();
    void SetAsHumanoidState();
    void SetAsHumanoidCollider();
    void WaitForEndOfFrameToExecute(Action<> action);

    void SetSpeedLevel(Script::SpeedLevel level);
    void SetSpeedRate(float rate) { _speedRate = rate; }
    void SetAbsoluteSpeed(float speed);
    /// Returns to the level's speed that long after the player has begun to fall.
    void InvokeResetToDefaultMoveSpeedRoutine(float time);
    void SetIsFalling(bool value) { _isFalling = value; }
    void SetIsMove(bool value) { _isMove = value; }

    LevelMode GetLevelMode() const { return _levelMode; }
    bool IsFreeMode() const { return _levelMode == LevelMode::Free; }
    bool IsShooterMode() const { return _levelMode == LevelMode::Shooter; }
    bool IsGameStarted() const { return _isStarted; }
    bool IsGrounded() const { return _isGrounded; }
    bool IsChasingCamera() const { return _isChasingCamera; }
    bool IsHuman() const { return !_isFlying; }
    bool GetIsJump() const { return _isJump; }
    Script::SpeedLevel SpeedLevel() const { return _speedLevel; }
    float GetCurrentRunSpeed() const { return _speed * _speedRate; }
    float GetOriginalRunSpeed() const { return _speed; }
    /// Both as measured over the last step.
    Vec3 GetVelocity() const { return _currentVelocity; }
    Vec2 GetCurrentSpeed() const { return _currentVelocity; }
    Vec3 Position() const { return Owner()->Position(); }
    engine::Body& Rigidbody() const { return *_rigidbody; }

    void AddBlinkItem(const Ptr<BlinkData>& blink) { _blinkQueue.Add(blink); }
    void ClearBlinkQueue() { _blinkQueue.Clear(); }
    void EnableTrailWithParams(float duration, float interval, float alpha, float xOffset, bool isBackground);
    void DisableTrail();

    // Jump

    void OnTouchDown();
    void OnTouchUp();
    void StartHoverJump();
    void StopHoverJump() { _hoverJumpRoutine.Stop(); }
    /// One attempt. An imprecise one forgives a press just before landing.
    void ProcessJump(bool shouldDoPrecisely);
    /// Takes off to rise by `power` cells.
    void Jump(float power);
    void JumpOnJumpPoint(float power);
    void InvokeOnStartJumping();
    void SetJumpPointJumpState(bool value) { _allowJumpPointJump = value; }
    void ProcessSmallSpring() const { onSmallSpringJump(); }
    void ProcessBigSpring() const { onBigSpringJump(); }
    void ProcessSuperSpring() const { onSuperSpringJump(); }
    /// Lifts the limits on flight until the player falls or presses.
    void TemporarilyIgnoreDrag();

    // Rope

    void EndSlide();

    // Combat

    void EnterCombatMode();
    void EnterShootoutMode(const Ptr<PhysicsGunSettings>& gunSettings);
    void ExitCombatMode();
    Ptr<PhysicsGunSettings> GetGunSetting() const;
    List<std::string> GetGunNames() const { return {}; }
    void StartAttack();
    void StopAttack();
    void GunFire();
    void GunStop();
    void ResetAttackingStayOnAirState();
    /// Halts a running player. The source may be empty.
    void TakeDamage(Ref<SceneObject> source);
    void TakeDamage(float /*power*/) override { TakeDamage(Ref<SceneObject>()); }
    /// After the delay the body leaps `yOffset` cells and falls through everything.
    void PlayPhysicsDeathAnimation(float xOffset, float yOffset, float delay, Action<> onStartDeathFalling);

    // Free mode

    void AddMoveDirection(Direction direction);
    void RemoveMoveDirection(Direction direction) { _inputDirection.Remove(direction); }
    /// The direction that was pressed last among those held.
    Direction GetCurrentDirection() const {
        return _inputDirection.empty() ? Direction::None : _inputDirection.back();
    }
    /// 1 facing right, -1 facing left.
    float GetFreeModePlayerDirection() const { return Owner()->LocalScale().x; }
    void AdjustModelRotation(Direction direction);
    void StopMove();
    /// Zero stands for the settings' own height or span.
    void HandleOnFreeModeJump(float height, float span);
    void StopFreeModeJump() { _allowFreeModeJump = false; }
    void DisallowFreeModeJumpInSeconds(float seconds);
    void FreeModeBounce(float dist);
    void InvokeSpringMovementInFreeMode(Vec3 direction, bool isHorizontalSpring);
    void StopSpringMovement();
    void DiscardSpeedOne() { _freeModeSpeedOneRoutine.Stop(); }

    // Shooter mode

    /// Each axis of the move is refused whole if it leads into ground or past the screen's margins.
    void MoveInShooterMode(Vec3 target, Vec3 direction);
    const PhysicsShooterModeSettings& ShooterModeSettings() const;

protected:
    void OnAttached() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    /// Both lie in the controller's buffers, and last until the next probe of their kind.
    using Hits = std::span<const engine::Hit>;
    using Colliders = std::span<const Ref<engine::Collider>>;

    // Set-up and state
    void AddColliders();
    void SetCapsule(float radius, float height);
    bool IsParkour() const { return _levelMode == LevelMode::Parkour; }
    float Height() const { return _capsuleColliders[0]->Height(); }
    Vec3 Velocity() const { return _rigidbody->Velocity(); }
    /// The way that attacks and slides go.
    float Facing() const { return IsFreeMode() ? GetFreeModePlayerDirection() : 1; }
    void SetY(float y);
    Hits Raycast(Vec3 from, Vec3 direction, float length, engine::QueryFilter filter);
    Hits BoxCast(Bounds box, Vec3 direction, float length, engine::QueryFilter filter);
    Colliders OverlapBox(Bounds box, engine::QueryFilter filter);
    /// An upright capsule whose ends' centres lie `reach` above and below the centre.
    Colliders OverlapCapsule(Vec3 center, float reach, float radius, engine::QueryFilter filter);
    Task ResetToDefaultMoveSpeedRoutine(float time);

    // Step
    void MeasureVelocity();
    void DetectFall();
    void StartFalling();
    /// These two answer whether they have ended a slide, and with it the step.
    bool BounceOnSprings();
    bool SettleOnGround();
    void SolidifyPlatformsBelow();
    void OpenDoorsAboveOrBelow();
    void RaycastAgainstBreakableStone();
    Task BreakThrough(Ref<PhysicsItemBreakableStone> stone);
    bool FindGround();
    void SetGrounded();
    void ReportMoving();
    void LimitSpeed();
    void RunForward();
    /// These two clear `stops` for what gives way at once.
    static void CheckBreakableStone(Colliders found, bool& stops);
    static void CheckDestructibleWoodenbox(Colliders found, bool& stops);
    static bool TryOpenDoor(const engine::Collider& collider, Direction4x way);
    static bool IsPlatform(const engine::Collider& collider);
    void TiltModel(float degrees);

    // Jump
    Task HoverJump();
    Task MarkJumpForAFrame();
    Task IgnoreDragWhileRising();
    bool CanTakeOff(bool precisely);
    bool IsAboveMovingPlatform(Bounds feet);

    // Rope
    void CatchRope();
    void StartSlide(engine::Hit hit);
    void Slide();
    Task IgnoreRopeUntilMoved(Vec3 start);
    void ResetSlideEndingJumpStatus() { _allowSlideEndingJump = false; }

    // Combat
    void DropGun();
    void PollAttackKeys();
    void InvokeSetOkToAttack() { _isOkToAttack = true; }
    Task Attack(float attackSustain);
    Task ResetAttackPhase();
    Task AttackingStayOnAirRoutine(float onAirSpan);
    Task AnimateDeath(Vec2 offset, float delay, Action<> onStartDeathFalling);

    // Camera
    void CalcCameraOffset();
    /// Whether the model keeps a place on the screen, rather than on the body.
    bool IsCarriedByCamera() const;
    void ChaseCamera();
    float ModelPlace() const;
    void PlaceModel(float x);
    void OnCameraMoved();
    void ResetBodyLocalPosition();

    // Free mode
    const PhysicsFreeModeSettings& FreeModeSettings() const;
    float FreeModeMovementSpeed() const { return _settings->GetSpeed(static_cast<int>(_speedLevel)); }
    void SetAsFreeMode();
    void HandleMove(Direction direction);
    void StartWalking(Direction direction);
    void ApplyAcceleration();
    bool CheckWhetherJumpableInFreeMode();
    void CheckCollisionWithPlatformInFreeMode();
    void HandleOnFreeModeFixedUpdate();
    void HandleOnFreeModeShouldStopMove();
    void HandleOnFreeModeOnGround();
    void HandleOnFreeModeLanding();
    void HandleOnHaltInFreeMode();
    Task PhaseOne();
    Task CloseJumpWindow(float seconds);
    Task SpringMovement(float direction);
    Task SlowDownOnGround(float direction);

    // Shooter mode
    void SetAsSpaceShooterMode();
    void HandleOnShooterModeUpdate();
    void HandleOnTouchMoved();

    Ptr<PhysicsPlayerSettings> _settings;
    LevelMode _levelMode = LevelMode::Parkour;
    Ref<engine::Body> _rigidbody;
    /// A trigger and a solid one, of one shape.
    std::array<Ref<engine::CapsuleCollider>, 2> _capsuleColliders;
    /// Keeps the feet from slipping off an edge; enabled only on the ground.
    Ref<engine::BoxCollider> _boxCollider;
    Ref<SceneObject> _body;
    Ref<MotionTrail> _motionTrail;
    BlinkQueue _blinkQueue;
    engine::QueryFilter _ground, _solidGround, _obstacles, _ropes, _springs;
    std::array<engine::Hit, 16> _hitBuffer;
    std::array<Ref<engine::Collider>, 16> _colliderBuffer;

    Script::SpeedLevel _speedLevel = Script::SpeedLevel::Level1;
    /// Signed in Free mode.
    float _speed = 0;
    float _speedRate = 1;
    /// What rounding took from the last stride.
    float _strideRemainder = 0;
    Vec3 _previousPosition{};
    Vec3 _currentVelocity{};
    /// The height from which the present fall began.
    std::optional<float> _fallingStart;
    bool _isStarted = false, _isPaused = false;
    bool _isMove = false, _isIdle = false;
    bool _isGrounded = false, _isFalling = false;
    bool _isFlying = false, _shouldApplyForce = false, _ignoreDrag = false;
    TaskHandle _resetToDefaultMoveSpeedRoutine;

    bool _isFingerDown = false;
    /// Keeps the ground test from pulling a jump back, until the next frame.
    bool _isJump = false;
    bool _allowSlideEndingJump = false, _allowJumpPointJump = false;
    TaskHandle _hoverJumpRoutine;

    bool _isSliding = false, _ignoreRope = false;
    /// The rope caught last, which is not caught again until a fall begins.
    Ref<engine::Collider> _currentRopeCollider;
    Ref<PhysicsItemRope> _currentRope;
    Ref<PhysicsItemRopeSegment> _currentSegment;
    Vec3 _slideDirection{};
    TaskHandle _ignoreRopeTask;

    bool _isCombat = false, _isGunFireInvoked = false;
    bool _isOkToAttack = true, _isOkToStayOnAirAttacking = true;
    /// -1 between combos.
    int _attackPhase = -1;
    Ref<PhysicsBulletSystem> _physicsBulletSystem;
    TaskHandle _attackRoutine, _attackPhaseTimerRoutine, _attackingStayOnAirRoutine, _deathAnimationTask;

    GameCamera* _gameCamera = nullptr;
    float _maxHeight = engine::kInfinity;
    /// From the model's place on the screen to the camera's centre.
    float _cameraOffset = 0;
    float _modelX = 0;
    bool _isChasingCamera = false;

    List<Direction> _inputDirection;
    /// -1, 0 or 1.
    float _accelerationDirection = 0;
    bool _applyAcceleration = false, _isAccelerationApplied = false;
    /// Whether a held jump still rises, from what height, how far, and over how long.
    bool _allowFreeModeJump = false;
    float _jumpStartY = 0, _maxJumpUpToHeight = 0, _maxJumpUpToSpan = 0;
    bool _isFreeModeSliding = false, _isFreeModeSlidingJumping = false;
    /// The platforms that are solid because the player is above them.
    List<Ref<engine::Collider>> _platformColliderBuffer;
    TaskHandle _freeModeSpeedOneRoutine, _springMovementTask, _horizontalOnGroundSpringTask,
        _disallowJumpInSecondsTask;

    bool _isTouched = false;
    Vec2 _prevTouchPosition{};
};

} // namespace Script
