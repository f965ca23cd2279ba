/*
 * Plays clips by laying their keyed values over the rest values noted from an object's nodes.
 * UpdateAll runs in each frame and each fixed step, and drives the animators whose clock belongs
 * to that pass: Step follows transitions, moves the time on, poses the targets and raises the
 * events it crossed. An animator far from every view may leave its list and wait; playing a state,
 * setting a parameter or a view coming near puts it back with the time it is owed. During a pass,
 * list entries are blanked or appended but not erased, so indices stay valid.
 */
#include "engine/anim/Animator.h"

#include "engine/assets/ContentContext.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// These overloads hide that one type has a public colour and the other has accessors, so the
// generic lambdas below can serve both.
Color ColorOf(const SpriteRenderer& renderer) { return renderer.color; }
Color ColorOf(const Image& image) { return image.GetColor(); }
void Paint(SpriteRenderer& renderer, Color color) { renderer.color = color; }
void Paint(Image& image, Color color) { image.SetColor(color); }

/// Runs the work on whichever of the two the node draws with.
template <class F>
void WithPicture(SceneObject& node, F work) {
    if (const Ref<SpriteRenderer> renderer = node.GetComponent<SpriteRenderer>()) work(*renderer);
    if (const Ref<Image> image = node.GetComponent<Image>()) work(*image);
}

// A rest value is stored as a single key at time 0. A property that no clip animates keeps an
// empty rest track, which tells ApplyPose to leave it alone.
void NoteRestValues(AnimationTrack& rest, const AnimationTrack& track, SceneObject& node) {
    const auto note = [](auto& restKeys, bool animated, auto value) {
        if (animated) restKeys.keys = {{0, value}};
    };
    note(rest.position, !track.position.keys.empty(), node.LocalPosition());
    // The angle is added to the rotation, so either of them needs the rest rotation.
    note(rest.rotation, !track.rotation.keys.empty() || !track.angle.keys.empty(), node.LocalEuler());
    note(rest.scale, !track.scale.keys.empty(), node.LocalScale());
    note(rest.active, !track.active.keys.empty(), node.IsActiveSelf());
    WithPicture(node, [&](auto& picture) {
        note(rest.color, !track.color.keys.empty(), ColorOf(picture));
        note(rest.sprite, !track.sprite.keys.empty(), picture.GetSprite());
    });
    // The test stands outside the call because arguments are evaluated first: a node without an
    // opacity track need not have a canvas group.
    if (!track.opacity.keys.empty()) note(rest.opacity, true, node.GetComponent<CanvasGroup>()->Alpha());
}

} // namespace

struct Animator::Running {
    /// Those driven in each frame, and those driven in each step: a stage's foes are of the second kind.
    std::array<std::vector<Ref<Animator>>, 2> animators;
    /// Some have left the lists since they were last closed up.
    bool hasLeavers = false;
    /// Those that wait far from every view, and the frame in which they were last woken.
    FarFromViews<Animator> far;
    int wokenInFrame = -1;
    /// The seconds that each clock has driven its animators, for those that waited far.
    std::array<double, 3> seconds{};

    // Scaled and Unscaled share list 0; Step has list 1.
    std::vector<Ref<Animator>>& Of(AnimationClock clock) { return animators[clock == AnimationClock::Step]; }
    double& SecondsOf(AnimationClock clock) { return seconds[static_cast<int>(clock)]; }
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("animations", &Animator::animations)
        .Field("clock", &Animator::clock)
        .Field("speed", &Animator::speed)
        .Field("culling", &Animator::culling);
}

void Animator::OnEnabled() {
    // `_listed` stays true until UpdateAll drops the entry, so switching off and on between two
    // passes does not list the animator twice.
    if (!std::exchange(_listed, true)) RunState<Running>().Of(clock).emplace_back(this);
    if (!_clip && animations && !animations->states.empty()) Play(animations->states.begin()->first);
}

void Animator::OnDisabled() {
    // A waiting animator must be back in a list for the next clean-up to find it and clear
    // `_listed`; otherwise OnEnabled would not list it again.
    RejoinIfWaiting();
    RunState<Running>().hasLeavers = true;
    // Switching the component off only holds the pose; an object that comes back starts over.
    if (Owner()->IsActiveInHierarchy()) return;
    // Without a clip, OnEnabled starts the first state anew. Parameters and unused triggers do not
    // survive either.
    _clip = nullptr;
    _state.clear();
    _parameters.clear();
    _triggers.clear();
}

void Animator::OnMoved() { RejoinIfWaiting(); }

// Waiting skips the steps themselves, so it is open only to clips whose steps do nothing but move
// time and pose. Events, transitions or a following state would come too late.
bool Animator::MayWaitFar() const {
    return culling == AnimationCulling::BeyondView &&
           (!_clip || (_bound->transitions.empty() && _clip->events.empty() && _clip->next.empty()));
}

void Animator::WaitFar(Running& running) {
    // The clock is remembered because the field may change during the wait, and the time owed must
    // be read from the counter that was noted.
    _waitingClock = clock;
    _waitingSince = running.SecondsOf(clock);
    running.far.File(*this);
}

double Animator::TimeWaited() const {
    // Lets Progress report the current value without ending the wait.
    if (!farPlace.IsFiled() || !_clip || _settled) return 0;
    return (RunState<Running>().SecondsOf(_waitingClock) - _waitingSince) * speed;
}

void Animator::Rejoin(Running& running) {
    if (const double seconds = (running.SecondsOf(_waitingClock) - _waitingSince) * speed;
        _clip && !_settled && seconds > 0) {
        _time += seconds;
        _blendTime += static_cast<float>(seconds);
        // If the clip ended during the wait, its last pose is still to be shown. A clip of length
        // 1 that left at 0.4 and waited 3 s at speed 1 returns at 3.4, settled, and `_poseBehind`
        // has the next posed step apply the end.
        _settled = !_clip->loop && _time > _clip->length && _blendTime >= _blendLength;
        _poseBehind = true;
    }
    running.Of(clock).emplace_back(this);
}

void Animator::RejoinIfWaiting() {
    if (!farPlace.IsFiled()) return;
    Running& running = RunState<Running>();
    running.far.Take(*this);
    Rejoin(running);
}

float Animator::Progress() const {
    // Laps are counted too: 5 s into a looping clip of length 2 gives 2.5.
    return _clip ? static_cast<float>((_time + TimeWaited()) / _clip->length) : 0;
}

// The nodes' present values become the rest pose. Tracks of the same node name share one target
// across all clips, so a state that lacks a track can return a property that another state
// animates to its rest value.
void Animator::BindTargets() {
    _bound = animations;
    _targets.clear();
    for (const AnimationClip& clip : animations->states.Values())
        for (const AnimationTrack& track : clip.tracks) {
            const Ref<SceneObject> node = track.node.empty() ? Owner() : Owner()->FindDeep(track.node);
            if (!node) continue;
            const auto known = std::ranges::find(_targets, track.node, &Target::name);
            Target& target = known != _targets.end() ? *known : _targets.emplace_back(track.node, node);
            NoteRestValues(target.rest, track, *node);
        }
}

void Animator::Play(const std::string& state, float progress) {
    // The first state played has nothing to blend from, so its blend time is ignored.
    if (HasState(state)) CrossFade(state, _clip ? animations->states.At(state).blend : 0, progress);
}

void Animator::CrossFade(const std::string& state, float seconds, float progress) {
    if (!HasState(state)) return;
    RejoinIfWaiting();
    // This must precede the search for tracks below, since the targets belong to the bound set. A
    // set assigned during play takes effect here, not in mid-clip.
    if (_bound != animations) BindTargets();
    _clip = &animations->states.At(state);
    _state = state;
    _time = progress * _clip->length;
    _blendTime = 0;
    _blendLength = seconds;
    _settled = false;
    // RaiseEvents compares this count to notice a new start, even of the same state.
    ++_starts;
    for (Target& target : _targets) {
        const auto track = std::ranges::find(_clip->tracks, target.name, &AnimationTrack::node);
        target.track = track == _clip->tracks.end() ? nullptr : &*track;
        // The blend starts from the pose as it stands, so a blend that is interrupted goes on
        // without a jump.
        if (target.node)
            target.blendFrom = {target.node->LocalPosition(), target.node->LocalRotation(),
                                target.node->LocalScale()};
    }
}

void Animator::SetInteger(const std::string& parameter, int value) {
    RejoinIfWaiting();
    _parameters.Set(parameter, value);
}

void Animator::SetTrigger(const std::string& parameter) {
    RejoinIfWaiting();
    if (!_triggers.Contains(parameter)) _triggers.push_back(parameter);
}

void Animator::FollowTransitions() {
    // The first transition that fits wins, so their order is their priority.
    for (const AnimationTransition& transition : _bound->transitions) {
        if (!transition.from.empty() && transition.from != _state) continue;
        const bool triggered = transition.equals == 1 && _triggers.Remove(transition.parameter);
        // A trigger may restart the current state. A parameter keeps its value, so it is ignored
        // once its state is reached; otherwise it would restart that state at every step.
        if (triggered ||
            (transition.to != _state && _parameters.ValueOr(transition.parameter) == transition.equals))
            return Play(transition.to);
    }
    if (!_clip->next.empty() && _time >= _clip->length) Play(_clip->next);
}

void Animator::Advance(float seconds) {
    RejoinIfWaiting();
    Step(seconds, true);
}

void Animator::Step(float seconds, bool posed) {
    if (!_clip) return;
    FollowTransitions();
    // Transitions were followed first, because they are the way out of a settled state.
    if (_settled) {
        if (posed && std::exchange(_poseBehind, false)) ApplyPoses();
        return;
    }

    const double from = std::exchange(_time, _time + seconds);
    _blendTime += seconds;
    // The time must pass the length, not just reach it, so an event placed exactly at the end
    // still falls within a step.
    _settled = !_clip->loop && _time > _clip->length && _blendTime >= _blendLength;
    _poseBehind = !posed;
    if (posed) ApplyPoses();
    // An active track can switch off the animator's own object, and OnDisabled then drops the
    // clip.
    if (_clip) RaiseEvents(from, _time);
}

void Animator::ApplyPoses() {
    // Only the sampling time wraps: at 4.5 s a looping clip of length 2 is sampled at 0.5. `_time`
    // runs on, because events count laps from it.
    const auto time = static_cast<float>(_clip->loop ? std::fmod(_time, _clip->length) : _time);
    for (const Target& target : _targets)
        if (target.node) ApplyPose(target, time);
}

void Animator::ApplyPose(const Target& target, float time) const {
    const AnimationTrack kStill;
    const AnimationTrack& rest = target.rest;
    const AnimationTrack& track = target.track ? *target.track : kStill;
    // Without a blend length the new pose applies in full, which also avoids dividing by zero. At
    // 0.1 s of a 0.4 s blend, the weight is 0.25.
    const float blend = _blendLength > 0 ? Clamp01(_blendTime / _blendLength) : 1;
    const auto valueOf = [&](auto keys) {
        return ((track.*keys).keys.empty() ? rest.*keys : track.*keys).Evaluate(time);
    };

    SceneObject& node = *target.node;
    Pose pose{node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
    // Rest plus key: a node resting at (1, 0, 0) with a key of (0, 2, 0) goes to (1, 2, 0). If
    // this clip has no such track, the node blends back to rest.
    if (!rest.position.keys.empty())
        pose.position =
            Lerp(target.blendFrom.position, rest.position.Evaluate(0) + track.position.Evaluate(time), blend);
    if (!rest.rotation.keys.empty()) {
        const Vec3 turn = track.rotation.Evaluate(time) + Vec3(0, 0, track.angle.Evaluate(time));
        pose.rotation =
            glm::slerp(target.blendFrom.rotation, FromEuler(rest.rotation.Evaluate(0) + turn), blend);
    }
    if (!rest.scale.keys.empty()) {
        // Narrowing to Vec2 drops the key's z: a rest scale of (2, 2, 1) and a key of (0.5, 1, 9)
        // give (1, 2, 1).
        const Vec2 factor = track.scale.keys.empty() ? Vec3(1) : track.scale.Evaluate(time);
        pose.scale = Lerp(target.blendFrom.scale, rest.scale.Evaluate(0) * Vec3(factor, 1), blend);
    }
    node.SetLocalPose(pose.position, pose.rotation, pose.scale);

    // Colour, sprite, opacity and activity switch at once; only the placement is blended.
    if (!rest.color.keys.empty() || !rest.sprite.keys.empty())
        WithPicture(node, [&](auto& picture) {
            if (!rest.color.keys.empty()) Paint(picture, valueOf(&AnimationTrack::color));
            if (!rest.sprite.keys.empty()) picture.SetSprite(valueOf(&AnimationTrack::sprite));
        });
    if (!rest.opacity.keys.empty())
        node.GetComponent<CanvasGroup>()->SetAlpha(valueOf(&AnimationTrack::opacity));
    if (!rest.active.keys.empty()) node.SetActive(valueOf(&AnimationTrack::active));
}

void Animator::RaiseEvents(double from, double to) {
    const AnimationClip& clip = *_clip;
    const int starts = _starts;
    for (const AnimationEvent& event : clip.events) {
        // Finds the event's first occurrence at or after `from`. With length 2, an event at 0.5
        // and a step from 4.4 to 4.6, 1.95 rounds up to 2 laps and the event is due at 4.5. A step
        // longer than the clip raises it once.
        const double laps = clip.loop ? std::max(0.0, std::ceil((from - event.time) / clip.length)) : 0;
        const double due = event.time + laps * clip.length;
        // The start is included and the end is not, so an event on the border of two steps is
        // raised by the second alone.
        if (due < from || due >= to) continue;
        // The size is read again each time, since a called method may add or remove components.
        for (std::size_t i = 0; i < Owner()->Components().size(); ++i) {
            Component* component = Owner()->Components()[i];
            ContentContext content;
            if (const MethodInfo* method = component->GetType().FindMethod(event.call))
                method->bind(event.with, content)(dynamic_cast<void*>(component));
        }
        // The event started a state, so the remaining events belong to a clip that is no longer
        // playing.
        if (starts != _starts) return;
    }
}

std::size_t Animator::WaitingFar() { return RunState<Running>().far.Count(); }

void Animator::UpdateAll() {
    Running& running = RunState<Running>();
    // Only the first pass of a frame wakes waiting animators, whether it is a step or the frame's
    // own.
    if (std::exchange(running.wokenInFrame, Time::FrameCount()) != Time::FrameCount())
        running.far.WakeNearTheViews([&](Animator& animator) { animator.Rejoin(running); });
    if (std::exchange(running.hasLeavers, false))
        for (std::vector<Ref<Animator>>& list : running.animators)
            std::erase_if(list, [](const Ref<Animator>& animator) {
                return !animator || !(animator->_listed = animator->IsActiveAndEnabled());
            });
    const AnimationClock now = Time::InStep() ? AnimationClock::Step : AnimationClock::Scaled;
    std::vector<Ref<Animator>>& animators = running.Of(now);
    // An event may enable further animators and so lengthen the list, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        // One whose clock was set after it was listed is driven by the other list from its next pass on.
        if (&running.Of(animator->clock) != &animators) {
            running.Of(animator->clock).push_back(std::exchange(animators[i], {}));
            running.hasLeavers = true;
            continue;
        }
        const float seconds =
            animator->clock == AnimationClock::Unscaled ? Time::UnscaledDelta() : Time::Delta();
        // The views are those of the frame, so what is far stays far for the frame's further steps.
        bool posed = animator->culling == AnimationCulling::None;
        // With culling on, the view is tested once a frame. A far animator that may not wait is
        // still stepped, without a pose, so its events and transitions come on time.
        if (!posed && animator->_farInFrame != Time::FrameCount()) {
            posed = Camera::IsNearAView(animator->Owner()->Position());
            if (!posed) animator->_farInFrame = Time::FrameCount();
            if (!posed && animator->MayWaitFar()) {
                animator->WaitFar(running);
                // The entry is blanked, not erased, to keep the index valid. `_listed` stays true,
                // because the animator returns through Rejoin and not through OnEnabled.
                animators[i] = {};
                running.hasLeavers = true;
                continue;
            }
        }
        Guarded("animation", [&] { animator->Step(seconds * animator->speed, posed); });
    }
    // Counted once the pass is over, so that one that waits from within it is owed this pass's time.
    if (now == AnimationClock::Step) {
        running.SecondsOf(AnimationClock::Step) += Time::Delta();
    } else {
        running.SecondsOf(AnimationClock::Scaled) += Time::Delta();
        running.SecondsOf(AnimationClock::Unscaled) += Time::UnscaledDelta();
    }
}

} // namespace engine
