#pragma once

#include "levels/LevelMode.h"
#include "objects/model/AnimationStateDefine.h"
#include "objects/model/WeaponStateDefine.h"
#include "physics/SpeedLevel.h"
#include "shell/config/tables/AudioConfigData.h"
#include "shell/config/tables/DeathTackConfigData.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace ZemCore {
class EffectEntity;
}

namespace Script {

class Player;
class PlayerAnimation;
class PlayerController;
class PlayerEffect;

/// Turns what the player's controller announces into what is seen and heard: poses, particles, dust, sounds
/// and the weapon. It also stages the player's death. Each role model gets a new one.
class AnimationControlBase : public Counted {
public:
    /// `die` is called once a death has been staged.
    AnimationControlBase(int id, Player* player, Action<> die);

    virtual void ContentUpdated(Ref<SceneObject> content, Ref<engine::Animator> animator);
    /// Leaves the controller's events.
    void DestoyEvent();

    /// The pose in which the player waits for a level to start, and the one in which it sets off.
    void PrepareAnimation(LevelMode mode) { SetOff(mode, AnimationStateDefine::Idle); }
    void Run(LevelMode mode);
    virtual void Start();
    virtual void Stop();
    void ForceFlyMode();
    /// For each physics step: keeps a firing player who has landed in the running gun pose.
    void CheckSpeedUp();
    /// Only the first cause of a run counts.
    virtual void CauseOfDeath(Death death);

protected:
    using State = AnimationStateDefine;

    void OnMade() override;
    /// Ignored while flying.
    virtual void SetAnimatorState(State state);
    virtual void StartSlide();
    virtual void EndSlide();
    virtual void OnSetAsFlyState();
    virtual void OnEnterCombat() {}
    virtual void OnExitCombat() {}

    static bool IsAttack(State state) {
        return state >= State::GroundAttack && state <= State::AttackSliding;
    }
    /// For the parts that a model may lack.
    static void Show(Ref<SceneObject> part, bool shown);
    Ref<engine::ParticleSystem> ParticlesIn(std::string_view child) const;
    /// Dead or stopped.
    bool GetStateActive() const { return _isDead || _isStop; }

    Ref<SceneObject> _body;
    Vec3 _localScale{1};

private:
    template <class F>
    void ForEachEvent(F visit);
    void SetOff(LevelMode mode, State pose);
    void Reset();
    void RestoreBody();

    // Moving
    void StartMove(int fellGrid);
    /// A wall has stopped the run: the runner stands, since a stride would reach into the wall.
    void Blocking();
    State RunningPose() const;
    void Landing();
    void Falling();
    void Jumping();
    void SmallSpringJump();
    void BigSpringJump();
    void SuperSpringJump();
    void SpringJump(State rising, State sinking);
    void OnSetAsHumanState();
    void OnSpeedChange(SpeedLevel level);
    void FreeMoveEvent() { SetFreeModeMoving(true); }
    void FreeModeIdleEvent() { SetFreeModeMoving(false); }
    void SetFreeModeMoving(bool moving);

    // Fighting
    void OnAttackAir();
    void OnAttackGround(int phase);
    void OnAttackSliding();
    void OnGunFireStart();
    void OnGunFireEnd();
    void OnGunFireStartOnGround() { OnAttackAnimation(State::RobRunning); }
    void OnGunFireStartOnAir() { OnAttackAnimation(State::AttackAirRob); }
    void OnGunFireStartWhileSliding() { OnAttackAnimation(State::RobSlide); }
    void OnAttackAnimation(State state);
    void AttackFinish();
    void TakeDamage() { CauseOfDeath(Death::Damage); }
    void DeathFall();
    bool InGunPose() const;

    // Effects
    void PlayUnlessCurrent(State state);
    void PlayEffect(State state);
    void StopAllEffect();
    void StopHighSpeedEffect();
    void ShowSlideEffect(bool shown);
    void RaiseDust(bool landing);
    void SetWeaponModelActive(bool active);
    void PlayAudioEffect(PlayerAudioEvent event) const;

    const int _id;
    Player* const _player;
    const Ref<PlayerController> _controller;
    const Action<> _die;
    /// All controls share one, so that a new model's takes over from the old one's.
    PlayerAnimation& _playerAnimation;

    Ref<SceneObject> _fly;
    Ref<SceneObject> _speed5Effect;
    Ref<engine::ParticleSystem> _runEffect;
    Ref<engine::ParticleSystem> _slideEffect;
    Ref<PlayerEffect> _playerEffect;
    Ptr<EffectEntity> _hightSpeedEffect;
    Vec3 _localPosition;
    Quat _localRotation{1, 0, 0, 0};

    State _currentAnimationState = State::Idle;
    LevelMode _currentMode = LevelMode::None;
    Death _deathCause = Death::Unknown;
    float _lastSpringJumpTime = 0;
    bool _isStop = false;
    bool _isDead = false;
    bool _isFlying = false;
    bool _isFreeModeMoving = false;
    bool _isOnSlide = false;
    bool _isGunFire = false;
};

} // namespace Script
