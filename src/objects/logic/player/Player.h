#pragma once

#include "core/camera/IMove.h"
#include "levels/LevelMode.h"
#include "objects/logic/player/PlayerState.h"
#include "objects/model/Role.h"

namespace Script {

class AnimationControlBase;
class PlayerClothes;
struct PhysicsGunSettings;
struct PhysicsPlayerSettings;

/// The runner. It moves nothing itself: it wires the physics controller, the animation control, the state and
/// the outfit together, and keeps the life cycle of a run. There is one, and it is never stored with a level.
class Player : public Role, public IRestorable, public IMove {
public:
    explicit Player(Ptr<PlayerObjectData> data);
    /// The one made last; null before that.
    static Player* CurrentPlayer();

    Event<Ptr<CommonObject>> DieEvent;
    /// A second after the dead player has fallen out of view.
    Event<> DieCompleteEvent;
    Event<> ProcessJumpEvent, ProcessJumpEndEvent, ProcessAttackEvent, ProcessAttackEndEvent;
    Event<WeaponStateDefine> WeaponStateChangedEvent;

    // A run
    void Start();
    /// Leaves the player with a fresh state.
    void Stop();
    void Revive();
    /// Takes over a state that was kept.
    void InitState(Ptr<PlayerState> state, Ptr<PhysicsGunSettings> gunSettings);
    void MoveOutOfView();
    void RestoreToEdit() override {}
    void RestoreToPlay() override;
    void Destroy() override;

    // Settings
    void SetMode(LevelMode levelMode);
    /// The player keeps a copy, which `SetJumpHeight` changes.
    void SetConfigData(Ptr<PhysicsPlayerSettings> playerConfigData);
    void SetPlayerSpeedLevel(int level);
    void SetGravity(float g);
    void SetJumpHeight(float height);
    void SetShouldProcessHoverJump(bool should);

    // Looks
    void ChangeContent(int id);
    void ForceFlyMode();
    void PlayAnimation(const std::string& animationStateName);
    PlayerClothes& Clothes() const { return *_playerClothes; }

    // Input, which a dead player ignores
    void Jump();
    void JumpEnd();
    void Attack();
    void AttackEnd();
    void SetDigDirection(Direction direction);
    void CancelDigDirection(Direction direction);
    void SetMoveDirection(Direction direction);
    void CancelMoveDirection(Direction direction);

    void SwitchWeaponState(const PlayerWeaponStateData& weaponStateData);
    /// A platform carries the player by `offset` in that frame, unless ground is in the way.
    void SetGroundMovement(int frameIndex, Vec3 offset);

    bool IsDead() const { return _isDead; }
    /// Whether jump is pressed and not yet let go, dead or alive.
    bool IsJumpHeld() const { return _isJumpHeld; }
    bool IsOnGround() const;
    Ref<Script::PlayerController> PlayerController() const { return _playerController; }
    Ref<SceneObject> WeaponModel() const { return _weaponModel; }
    const Ptr<PlayerState>& CurrentState() const { return _currentState; }
    LevelMode CurrentLevelMode() const { return _currentLevelMode; }
    Ptr<PhysicsGunSettings> GetGunSetting() const;
    /// Positive when facing right.
    float GetFaceDirection() const;
    int getFaceAngle() const override { return GetFaceDirection() < 0 ? 270 : 90; }
    bool CanGroup() const override { return false; }

    /// These two throw: the camera only asks.
    void Move(Vec2 delta) override;
    void MoveTo(Vec2 point) override;
    float GetVerticalSpeed() const override;
    float GetHorizontalSpeed() const override;
    float GetCurrentHorizontalSpeed() const override;
    Vec3 GetSize() const override { return Role::GetSize(); }
    Vec3 GetPosition() const override { return Role::GetPosition(); }

protected:
    void OnMade() override;
    std::string GetContainerName() const override { return "MainPlayer"; }
    void InitContainer() override;
    void ContentUpdated() override;
    bool NeedCreateCollider() const override { return false; }
    void OnGameStateChangedEvent(GameStateDefine state) override;
    void EnterPlayState() override;

private:
    void OnLoginSuccess();
    void OnInit();
    void OnResetPlayer();
    void OnEnterCombat(WeaponStateDefine weaponState);
    Task LoadWeapon(int srcId);
    void OnWeaponLoaded(ILoader& job);

    void Step();
    void GroundMovementUpdate();
    void CarryBy(Vec3 offset);
    void CheckDie();
    void Die();
    void DieUpdate();

    const Ptr<PlayerObjectData> _playerObjectData;
    Ref<Script::PlayerController> _playerController;
    Ptr<AnimationControlBase> _animationControl;
    Ptr<PlayerClothes> _playerClothes;
    Ptr<PlayerState> _currentState;
    Ref<SceneObject> _weaponPoint;
    Ref<SceneObject> _weaponModel;
    LevelMode _currentLevelMode = LevelMode::Parkour;
    bool _isDead = false;
    bool _isJumpHeld = false;
    bool _isStoped = false;
    /// The game time at which the dead player left the view.
    std::optional<float> _lastTimeAfterDeath;
    int _lastUpdateFrameIndex = -1;
    int _saveGroundMovementFrameIndex = -1;
    Vec3 _saveGroundMovement;
};

} // namespace Script
