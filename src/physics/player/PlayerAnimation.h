#pragma once

#include "shell/config/tables/AnimationConfigData.h"

namespace engine {
class Animator;
}

namespace Script {

/// Plays the runner's animation states by priority. A state lasts its length in the table; a lesser one waits
/// its turn.
class PlayerAnimation : public Counted {
public:
    /// Runs once, in place of the waiting state, when the present one has lasted its length.
    Action<> AnimationEnd;

    /// Binds a role's model, whose animator may be missing, and stops.
    void ContentUpdated(int id, Ref<engine::Animator> animator);
    void Start();
    void Stop();

    /// Lets any state in, and the present one last for ever.
    virtual void SetEmpty(bool isClearAction);
    /// Ignores a state that the role's table lacks.
    virtual void Play(AnimationStateDefine state);
    virtual void SetNext(AnimationStateDefine state) { _next = state; }
    virtual AnimationStateDefine GetCurrentState() const { return _current; }
    float GetCurrentLenght() const { return _currentLenght; }
    void ClearPriority() { _currentPriority = 0; }
    void ClearAnimationEvent() { AnimationEnd = nullptr; }
    /// Shows the state, without touching time or priority.
    void PrepareAnimation(AnimationStateDefine state);

protected:
    virtual void OnInit();

private:
    void Tick();

    int _id = 0;
    Ref<engine::Animator> _animator;
    AnimationConfigData::Animations _infos;
    AnimationStateDefine _current{}, _next{};
    float _timeLeft = engine::kInfinity;
    float _currentLenght = 0;
    int _currentPriority = 0;
    bool _isStart = false;
};

} // namespace Script
