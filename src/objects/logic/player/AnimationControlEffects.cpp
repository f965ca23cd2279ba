/*
 * Switches the particles, hand effects, dust and sounds that go with the player's pose and speed.
 * PlayEffect serves pose changes, while the effects of the highest speed level follow
 * OnSpeedChange and outlast a change of pose. StopAllEffect ends both kinds. Parts that a model
 * lacks are skipped.
 */
#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/resources/EffectEntity.h"
#include "engine/render/ParticleSystem.h"
#include "levels/stage/EffectModule.h"
#include "objects/logic/player/AnimationControlBase.h"
#include "physics/player/PlayerAnimation.h"
#include "physics/player/PlayerController.h"
#include "physics/player/PlayerEffect.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {
namespace {

/// Which of the right hand's effects goes with a pose; 0 for none.
int StrikeOf(AnimationStateDefine state) {
    switch (state) {
        using enum AnimationStateDefine;
    case GroundAttack1: return 1;
    case GroundAttack2: return 2;
    // The attack without a number shares the effect of the third strike.
    case GroundAttack:
    case GroundAttack3: return 3;
    case AirAttack: return 4;
    case AttackSliding: return 5;
    default: return 0;
    }
}

} // namespace

void AnimationControlBase::Show(Ref<SceneObject> part, bool shown) {
    if (part) part->SetActive(shown);
}

Ref<engine::ParticleSystem> AnimationControlBase::ParticlesIn(std::string_view child) const {
    // A child that is not found gives an empty reference, which the users of the run and slide
    // effects test for.
    const Ref<SceneObject> node = _body->Find(child);
    return node ? node->GetComponentInChildren<engine::ParticleSystem>() : nullptr;
}

void AnimationControlBase::ShowSlideEffect(bool shown) {
    if (!_slideEffect) return;
    _slideEffect->Owner()->SetActive(shown);
    if (shown) _slideEffect->Play();
}

void AnimationControlBase::PlayEffect(State state) {
    if (_runEffect) {
        // Stopped for every pose, so leaving a run ends the particles, and going from Running to
        // FastRunning starts them afresh.
        _runEffect->Stop();
        if (state == State::Running || state == State::RobRunning || state == State::FastRunning)
            _runEffect->Play();
    }
    ShowSlideEffect(state == State::Slide);

    if (!_playerEffect) return;
    // These three poses let the hand effects already showing run on. GroundAttack2, by contrast,
    // closes those of the first strike before it shows its own.
    if (state != State::Jump && state != State::SuperSpringJump && state != State::GroundAttack1)
        _playerEffect->CloseAll();
    if (const int strike = StrikeOf(state)) {
        // The length is that of PlayerAnimation's current pose, so PlayEffect has to come after
        // Play, as it does in SetAnimatorState.
        _playerEffect->ShowLeftHand(_playerAnimation.GetCurrentLenght());
        _playerEffect->ShowRightHand(_playerAnimation.GetCurrentLenght(), strike);
    }
}

void AnimationControlBase::StopHighSpeedEffect() {
    // The member is emptied as the effect is taken out, so a repeated call finds nothing to stop.
    if (const Ptr<EffectEntity> effect = std::exchange(_hightSpeedEffect, nullptr)) effect->Stop();
    Show(_speed5Effect, false);
}

void AnimationControlBase::StopAllEffect() {
    StopHighSpeedEffect();
    if (_runEffect) _runEffect->Stop();
    ShowSlideEffect(false);
    if (_playerEffect) _playerEffect->CloseAll();
}

void AnimationControlBase::OnSpeedChange(SpeedLevel level) {
    if (GetStateActive()) return;
    // Comes before the test for Level5: announcing that level twice would otherwise overwrite the
    // reference to the first effect and leave no way to stop it.
    StopHighSpeedEffect();
    if (level == SpeedLevel::Level5) {
        _hightSpeedEffect = RequireModule<EffectModule>().PlayCameraEffect(
            EffectDefine::HighSpeedScreenLine, {12, 2}, CameraEffectDepthDefine::ObjectAndDecoration, true);
        Show(_speed5Effect, true);
    }
    // Sent for every level, not only the highest, but not once the player is dead or stopped.
    GameApplication::Current().DispatchEvent(SpeedChangeEvent(SpeedChangeEvent::SPEEDCHANGE, level));
}

// The lead is a distance: at a speed of 10 with steps of 0.02, dust appears 1 unit ahead on
// landing and 0.6 on a jump.
void AnimationControlBase::RaiseDust(bool landing) {
    // A few steps ahead, where the feet will be when the dust is first seen.
    const float lead = _controller->GetCurrentRunSpeed() * engine::Time::FixedDelta() * (landing ? 5 : 3);
    // Without an effect module there is simply no dust, whereas OnSpeedChange asks for the module
    // through RequireModule.
    if (auto* effects = GameManager::GetInstance()->GetModule<EffectModule>())
        effects->PlayStageEffect(landing ? EffectDefine::GroundDust : EffectDefine::JumpDust,
                                 Vec2(_body->Position()) + Vec2(lead, 0), true);
}

void AnimationControlBase::PlayAudioEffect(PlayerAudioEvent event) const {
    AudioManager::GetInstance()->PlayPlayerEffect(_id, event);
}

} // namespace Script
