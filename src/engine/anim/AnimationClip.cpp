/*
 * Gives the names under which the fields of animation data are described, and checks a set once it
 * has been read. The check lets Animator look up states and divide by clip lengths without testing
 * them again.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/render/Sprite.h"

namespace engine {

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("node", &AnimationTrack::node)
        .Field("position", &AnimationTrack::position)
        .Field("rotation", &AnimationTrack::rotation)
        .Field("angle", &AnimationTrack::angle)
        .Field("scale", &AnimationTrack::scale)
        .Field("active", &AnimationTrack::active)
        .Field("color", &AnimationTrack::color)
        .Field("sprite", &AnimationTrack::sprite)
        .Field("opacity", &AnimationTrack::opacity);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("call", &AnimationEvent::call)
        .Field("with", &AnimationEvent::with);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("next", &AnimationClip::next)
        .Field("blend", &AnimationClip::blend)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

void AnimationTransition::Describe(Type<AnimationTransition>& type) {
    type.Field("from", &AnimationTransition::from)
        .Field("to", &AnimationTransition::to)
        .Field("parameter", &AnimationTransition::parameter)
        .Field("equals", &AnimationTransition::equals);
}

void AnimationSet::Describe(Type<AnimationSet>& type) {
    type.Field("states", &AnimationSet::states).Field("transitions", &AnimationSet::transitions);
}

// Runs when all states are present, so a state may name one that comes after it, or itself.
void AnimationSet::OnAfterDeserialize() {
    const auto check = [this](const std::string& state, bool optional) {
        // An empty name passes only where it has a meaning: no following state in `next`, any
        // state in `from`. A transition's `to` must name a state.
        if (!states.Contains(state) && !(optional && state.empty())) Fail("there is no state \"{}\"", state);
    };
    for (const auto& [name, clip] : states) {
        // Animator divides by the length for progress and event laps, and takes the time modulo it
        // when looping. Even a clip that holds one pose needs a positive length.
        if (clip.length <= 0) Fail("the state \"{}\" has no length", name);
        check(clip.next, true);
    }
    for (const AnimationTransition& transition : transitions) {
        check(transition.from, true);
        check(transition.to, false);
    }
}

} // namespace engine
