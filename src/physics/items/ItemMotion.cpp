/*
 * Plays a clip through a temporary animator, whose existence is the playing state, and moves
 * objects in straight lines by coroutine.
 */
#include "physics/items/ItemMotion.h"

#include "engine/anim/Animator.h"

namespace Script {

void ItemMotion::Play(SceneObject& object) {
    if (!_clip || IsPlaying() || _clip->states.empty()) return;
    // Saved before the animator can alter the pose.
    _restRotation = object.LocalRotation();
    _restScale = object.LocalScale();
    // An animator takes its rest pose once, so each start needs a new one.
    _animator = object.AddComponent<engine::Animator>();
    _animator->animations = _clip;
    _animator->clock = engine::AnimationClock::Step;
    _animator->culling = engine::AnimationCulling::BeyondView;
    _animator->Play(_clip->states.begin()->first);
}

void ItemMotion::Stop() {
    if (!IsPlaying()) return;
    SceneObject& object = *_animator->Owner();
    object.SetLocalPose(object.LocalPosition(), _restRotation, _restScale);
    // Removed at once, so `Play` can start again straight away.
    _animator->DestroyNow();
}

Task Travel(Ref<SceneObject> object, Vec3 start, Vec3 velocity, float distance) {
    // Tested before each step, so the object overshoots: steps of 2 with a distance of 5 end at 6.
    while (glm::distance(object->Position(), start) <= distance) {
        co_await engine::NextStep();
        object->SetPosition(object->Position() + velocity * engine::Time::FixedDelta());
    }
}

} // namespace Script
