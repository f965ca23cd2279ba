#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Tween.h"
#include "engine/render/FarFromViews.h"

namespace engine {

/// Whether an animator leaves its nodes where they are while its object is far from every camera's view.
enum class AnimationCulling { None, BeyondView };
constexpr auto EnumNames(AnimationCulling) { return std::array{"None", "BeyondView"}; }

/// Plays the states of an `AnimationSet` on its object and the nodes below it. What one state animates and
/// the present one does not returns to its rest value.
class Animator : public Component {
public:
    Ptr<AnimationSet> animations;
    AnimationClock clock = AnimationClock::Scaled;
    float speed = 1;
    /// Beyond the view, its states, transitions and events go on as ever, and only the pose waits: an object
    /// that comes near again takes the pose of the time that it has reached. For the many objects of a stage,
    /// which cost what is near the view rather than what the stage holds: one whose state has no events and
    /// can lead nowhere waits out of the frame altogether, and its time is made up as a view nears, as its
    /// object moves, or as it is asked, at the speed that it then has.
    AnimationCulling culling = AnimationCulling::None;

    static void Describe(Type<Animator>& type);

    /// Starts a state, at a share of its length. An unknown state is ignored. The pose follows at the next
    /// advance.
    void Play(const std::string& state, float progress = 0);
    void CrossFade(const std::string& state, float seconds, float progress = 0);
    /// Moves on by that much time, and applies the pose; 0 only does the latter.
    void Advance(float seconds);

    void SetInteger(const std::string& parameter, int value);
    void SetBool(const std::string& parameter, bool value) { SetInteger(parameter, value); }
    void SetTrigger(const std::string& parameter);

    bool HasState(const std::string& state) const { return animations && animations->states.Contains(state); }
    const std::string& State() const { return _state; }
    float StateLength() const { return _clip ? _clip->length : 0; }
    /// How many times the state has played through.
    float Progress() const;

    /// For the frame loop: advances the animators of the fixed step or of the frame, whichever is running.
    static void UpdateAll();
    /// How many wait far from every view, out of the frame.
    static std::size_t WaitingFar();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

private:
    struct Pose {
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    /// A node that some state animates.
    struct Target {
        std::string name;
        Ref<SceneObject> node;
        /// A single key for each thing that any state animates on this node: its rest value.
        AnimationTrack rest;
        const AnimationTrack* track = nullptr;
        Pose blendFrom;
    };

    template <class>
    friend class FarFromViews;
    struct Running;

    void Step(float seconds, bool posed);
    /// Whether nothing but time moves it on while it is far: no event, no transition, no state after this
    /// one.
    bool MayWaitFar() const;
    void WaitFar(Running& running);
    /// Brings the time of one that waited far up to now, and drives it again.
    void Rejoin(Running& running);
    void RejoinIfWaiting();
    double TimeWaited() const;
    void ApplyPoses();
    void BindTargets();
    void FollowTransitions();
    void RaiseEvents(double from, double to);
    void ApplyPose(const Target& target, float time) const;

    std::vector<Target> _targets;
    Map<std::string, int> _parameters;
    List<std::string> _triggers;
    std::string _state;
    const AnimationClip* _clip = nullptr;
    Ptr<AnimationSet> _bound;
    double _time = 0;
    float _blendTime = 0;
    float _blendLength = 0;
    /// Counts the starts, so that an event handler's `Play` is noticed.
    int _starts = 0;
    /// The frame in which it was last found far from every view.
    int _farInFrame = -1;
    /// Where it waits while far, and the time of its clock when it began to.
    FarPlace farPlace;
    double _waitingSince = 0;
    AnimationClock _waitingClock = AnimationClock::Scaled;
    /// Driven by a list of the frame or of the step, or waiting far.
    bool _listed = false;
    bool _settled = false;
    /// Time has moved on since the pose was last applied.
    bool _poseBehind = false;
};

} // namespace engine
