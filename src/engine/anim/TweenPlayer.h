#pragma once

#include "engine/anim/Animator.h"

namespace engine {

/// Plays its object's animator through once, stretched to a length that code can change: a message that rises
/// and fades for as long as its caller asks.
class TweenPlayer : public Component {
public:
    float duration = 1;
    Event<> onComplete;

    static void Describe(Type<TweenPlayer>& type) {
        type.Field("duration", &TweenPlayer::duration).Field("onComplete", &TweenPlayer::onComplete);
    }

    /// Rewinds and plays. The object must be active.
    void Restart();

private:
    Task AwaitEnd(Ref<Animator> animator);
};

} // namespace engine
