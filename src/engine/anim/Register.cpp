/*
 * Adds the animation set, the animator and the tween player to a type registry.
 */
#include "engine/anim/TweenPlayer.h"

void RegisterEngineAnim(engine::TypeRegistry& types) {
    types.Add<engine::AnimationSet, engine::Animator, engine::TweenPlayer>();
}
