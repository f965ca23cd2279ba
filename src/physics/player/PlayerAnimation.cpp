/*
 * Drives the animator from a table that gives states a length and a priority. Play shows a state
 * or, if the present one outranks it, leaves it to SetNext. Tick counts the time down and then
 * runs AnimationEnd or plays the waiting state, but only between Start and Stop.
 */
#include "physics/player/PlayerAnimation.h"

#include "core/timers/Timer.h"
#include "engine/anim/Animator.h"
#include "shell/config/DataConfigManager.h"

namespace Script {

void PlayerAnimation::ContentUpdated(int id, Ref<engine::Animator> animator) {
    _id = id;
    _animator = animator;
    OnInit();
    Stop();
}

void PlayerAnimation::OnInit() {
    _infos = DataConfigManager::GetInstance()->GetAnimationConfigData()->GetAnmaitonDictionary(_id);
}

void PlayerAnimation::Start() {
    // A second Start changes nothing, so Tick is not registered twice.
    if (std::exchange(_isStart, true)) return;
    Timer::AddUpdateEvent({this, &PlayerAnimation::Tick});
    SetEmpty(true);
}

void PlayerAnimation::Stop() {
    if (!std::exchange(_isStart, false)) return;
    Timer::RemoveUpdateEvent({this, &PlayerAnimation::Tick});
    SetEmpty(true);
}

void PlayerAnimation::SetEmpty(bool isClearAction) {
    _timeLeft = engine::kInfinity;
    _currentPriority = 0;
    if (isClearAction) ClearAnimationEvent();
}

void PlayerAnimation::Play(AnimationStateDefine state) {
    const Ptr<AnimationInformation> info = _infos.ValueOr(state);
    if (!info) return;
    // Equal priority takes over: during a state of priority 2, another 2 plays at once and a 1
    // waits.
    if (info->Priority < _currentPriority) return SetNext(state);
    PrepareAnimation(state);
    _currentLenght = info->Length;
    // A length of 0 means that the state lasts until another replaces it.
    _timeLeft = info->Length == 0 ? engine::kInfinity : info->Length;
    _currentPriority = info->Priority;
}

void PlayerAnimation::PrepareAnimation(AnimationStateDefine state) {
    const std::string name = EnumNames(state).at(static_cast<int>(state));
    // A state already showing is not started over, though Play still renews its time.
    if (!_animator || _animator->State() == name) return;
    // Only DownRolling is blended in, and only when the last state was a different one.
    if (std::exchange(_current, state) != state && state == AnimationStateDefine::DownRolling) {
        constexpr float kBlendShare = 0.2f, kStart = 0.1f;
        _animator->CrossFade(name, kBlendShare * _animator->StateLength(), kStart);
        return;
    }
    _animator->Play(name);
    _animator->Advance(0);
}

void PlayerAnimation::Tick() {
    _timeLeft -= engine::Time::Delta();
    if (_timeLeft > 0) return;
    // Resets the priority first, so that the waiting state is let in, but keeps AnimationEnd for
    // the next line.
    SetEmpty(false);
    // Taken out before it is called, so a new AnimationEnd set by the handler survives.
    if (const Action<> onEnd = std::exchange(AnimationEnd, nullptr))
        onEnd();
    else
        Play(_next);
}

} // namespace Script
