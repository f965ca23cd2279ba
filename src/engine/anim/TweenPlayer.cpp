/*
 * Replays the animator's current state at the speed that makes it last `duration` seconds, and
 * raises `onComplete` after one pass.
 */
#include "engine/anim/TweenPlayer.h"

namespace engine {

void TweenPlayer::Restart() {
    const Ref<Animator> animator = Owner()->GetComponent<Animator>();
    animator->Play(animator->State());
    animator->speed = animator->StateLength() / std::max(duration, 0.001f);
    animator->Advance(0);
    // Drops the wait of an earlier `Restart`, which would otherwise raise `onComplete` as well.
    StopAllTasks();
    StartTask(AwaitEnd(animator));
}

Task TweenPlayer::AwaitEnd(Ref<Animator> animator) {
    while (animator->Progress() < 1) co_await NextFrame();
    onComplete();
}

} // namespace engine
