#pragma once

#include "engine/anim/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/Type.h"

namespace engine {

class Sprite;

/// What a clip does to one node. Placements count from the node's rest pose, so a clip fits any rig with
/// those names: the position and the Euler angles are added, and the scale multiplies.
struct AnimationTrack {
    /// The nearest descendant of this name; empty for the animator's own object.
    std::string node;
    Keyframes<Vec3> position;
    Keyframes<Vec3> rotation;
    /// Degrees about z, added to `rotation`: all that a cut-out rig needs.
    Curve angle;
    /// The z of a key is ignored.
    Keyframes<Vec3> scale;
    Keyframes<bool> active;
    /// These two reach the node's sprite renderer or image.
    Keyframes<Color> color;
    Keyframes<Ptr<Sprite>> sprite;
    /// The node's canvas group.
    Curve opacity;

    static void Describe(Type<AnimationTrack>& type);
};

/// Calls the described method of that name on the components of the animator's object.
struct AnimationEvent {
    float time = 0;
    std::string call;
    Json with;

    static void Describe(Type<AnimationEvent>& type);
};

/// One state of an animator.
struct AnimationClip {
    float length = 1;
    bool loop = false;
    /// The state that follows when this one has played through.
    std::string next;
    /// How long the pose takes to blend in from the previous state's.
    float blend = 0;
    List<AnimationTrack> tracks;
    List<AnimationEvent> events;

    static void Describe(Type<AnimationClip>& type);
};

/// A change of state that a parameter brings about. A trigger counts as 1 until a transition has used it.
struct AnimationTransition {
    /// Empty for any state.
    std::string from;
    std::string to;
    std::string parameter;
    int equals = 1;

    static void Describe(Type<AnimationTransition>& type);
};

/// The states of an animator, of which the first is the one it starts in, and the ways between them.
class AnimationSet : public Asset {
public:
    Map<std::string, AnimationClip> states;
    List<AnimationTransition> transitions;

    static void Describe(Type<AnimationSet>& type);
    void OnAfterDeserialize() override;
};

} // namespace engine
