#pragma once

#include "core/Prelude.h"

namespace engine {
class AnimationSet;
class Animator;
} // namespace engine

namespace Script {

/// The one clip that a physics item plays, as an offset from where its object stands when it starts.
class ItemMotion {
public:
    void SetClip(Ptr<engine::AnimationSet> clip) { _clip = std::move(clip); }
    bool HasClip() const { return static_cast<bool>(_clip); }
    bool IsPlaying() const { return static_cast<bool>(_animator); }

    /// Does nothing without a clip, or while it plays.
    void Play(SceneObject& object);
    /// Leaves the object where it is, with the rotation and scale that it started with.
    void Stop();

private:
    Ptr<engine::AnimationSet> _clip;
    Ref<engine::Animator> _animator;
    Quat _restRotation{1, 0, 0, 0};
    Vec3 _restScale{1};
};

/// A task that moves the object in a straight line, step by step, until it is further than `distance` from
/// `start`.
Task Travel(Ref<SceneObject> object, Vec3 start, Vec3 velocity, float distance);

} // namespace Script
