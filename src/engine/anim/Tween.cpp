/*
 * Drives tweens from one list per run. `Start` puts a tween in the list and, if it has a target,
 * in an index by target; the setters then shape it before an update reaches it. `UpdateAll`
 * advances the tweens whose clock is running: elapsed time becomes a loop and a progress,
 * `ShareAt` eases these into a share, and `_apply` gets the share. Killing only raises a flag, and
 * `UpdateAll` takes the flagged tweens out of both containers once its pass is over.
 */
#include "engine/anim/Tween.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

// `inOrder` owns the tweens, while `byTarget` holds plain pointers. An entry must therefore leave
// the index while something still holds its tween, as the end of `UpdateAll` ensures.
struct Playing {
    std::vector<Ptr<Tween>> inOrder;
    /// A beat restarts the tweens of thousands of objects at once, each with a `KillAll`.
    std::unordered_multimap<const Object*, Tween*> byTarget;
};

Ptr<Tween> TweenPlacement(Ref<SceneObject> object, Vec3 (SceneObject::*get)() const,
                          void (SceneObject::*set)(Vec3), Vec3 to, float seconds) {
    return Tween::To(&*object, [=] { return (*object.*get)(); }, {object, set}, to, seconds);
}

} // namespace

Ptr<Tween> Tween::Start(const Object* target, float seconds, std::function<void(float)> apply) {
    const Ptr<Tween> tween = Make<Tween>();
    tween->_target = target;
    tween->_anchor = Anchor(target);
    tween->_duration = seconds;
    tween->_apply = std::move(apply);
    RunState<Playing>().inOrder.push_back(tween);
    // Without a target there is no index entry, so `KillAll(nullptr)` finds nothing.
    if (target) RunState<Playing>().byTarget.emplace(target, tween.Get());
    return tween;
}

Ptr<Tween> Tween::Move(Ref<SceneObject> object, Vec3 worldPosition, float seconds) {
    return TweenPlacement(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}
Ptr<Tween> Tween::MoveLocal(Ref<SceneObject> object, Vec3 localPosition, float seconds) {
    return TweenPlacement(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition,
                          seconds);
}
Ptr<Tween> Tween::Scale(Ref<SceneObject> object, Vec3 scale, float seconds) {
    return TweenPlacement(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Ptr<Tween> Tween::Shake(const Object* target, Vec3 centre, Action<Vec3> set, float seconds,
                        ShakeShape shape) {
    // At least 2, so that one key always lies off the centre. A vibrato of 10 over 0.5 seconds
    // gives 5 swings: keys at 0, 0.2, 0.4, 0.6, 0.8 and 1, and with `fadeOut` the four between
    // reach 1, 0.8, 0.6 and 0.4 of the strength.
    const int swings = Clamp(ToInt(shape.vibrato * seconds), 2, 10'000);
    Keyframes<Vec3> path{{{0, centre}}};
    float angle = Random::Range(0.0f, 360.0f);
    for (int swing = 1; swing < swings; ++swing) {
        const float reach = shape.strength * (shape.fadeOut ? 1 - (swing - 1.0f) / swings : 1);
        path.keys.push_back(
            {static_cast<float>(swing) / swings, centre + FromEuler({0, 0, angle}) * Vec3(reach, 0, 0)});
        angle += 180 + Random::Range(-shape.randomness, shape.randomness);
    }
    path.keys.push_back({1, centre});
    // Linear, because each key of the path already eases to the next; another ease on top would
    // bunch the swings together.
    return Start(target, seconds, [=](float share) { set(path.Evaluate(share)); })->SetEase(Ease::Linear);
}

Tween* Tween::SetEase(Ease ease) {
    _ease = ease;
    return this;
}
Tween* Tween::SetEase(Curve curve) {
    _curve = std::move(curve);
    return SetEase(Ease::Custom);
}
Tween* Tween::SetDelay(float seconds) {
    _delay = seconds;
    return this;
}
Tween* Tween::SetLoops(int count, LoopType type) {
    // A negative count never meets the `_loops > 0` test in `Advance`, and so repeats until
    // killed.
    _loops = count == 0 ? 1 : count;
    _loopType = type;
    return this;
}
Tween* Tween::SetClock(AnimationClock clock) {
    _clock = clock;
    return this;
}
Tween* Tween::OnUpdate(Action<> callback) {
    _onUpdate = std::move(callback);
    return this;
}
Tween* Tween::OnComplete(Action<> callback) {
    _onComplete = std::move(callback);
    return this;
}

Wait Tween::Finished() {
    // The condition holds the tween, so it can still be asked after the list has let go of it. A
    // kill ends the wait just as completion does.
    return Until([self = Ptr<Tween>(this)] { return !self->IsPlaying(); });
}

void Tween::KillAll(const Object* target) {
    auto& byTarget = RunState<Playing>().byTarget;
    // `Kill` leaves the index alone, which keeps this iteration valid and lets a tween's own
    // callback call `KillAll`.
    for (auto [entry, end] = byTarget.equal_range(target); entry != end; ++entry) entry->second->Kill();
}

float Tween::ShareAt(int loop, float progress) const {
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    // `Custom` without keys falls through to `Evaluate`, which treats it as linear. Otherwise the
    // curve is stretched over the loop: if its last key is at 2, a progress of 0.5 samples it at
    // 1.
    const bool custom = _ease == Ease::Custom && !_curve.keys.empty();
    const float share =
        custom ? _curve.Evaluate(progress * _curve.keys.back().time) : Evaluate(_ease, progress);
    return _loopType == LoopType::Incremental ? share + loop : share;
}

void Tween::Advance(float seconds) {
    _elapsed += seconds;
    if (_elapsed < _delay) return;
    // With a delay of 1 and a duration of 2, 3.5 elapsed seconds make 1.25 runs: loop 1 at
    // progress 0.25. A duration of zero or less counts as done even when looping forever, so the
    // infinity never reaches `ToInt`.
    const double runs = _duration > 0 ? (_elapsed - _delay) / _duration : kInfinity;
    // The small tolerance keeps a rounding error from putting off the end by another update. The
    // last call then gets a progress of exactly 1, which an even number of `Yoyo` loops turns into
    // a share of 0.
    const bool done = _duration <= 0 || (_loops > 0 && runs >= _loops - 1e-5);
    const int loop = done ? std::max(_loops, 1) - 1 : ToInt(runs);
    _apply(ShareAt(loop, done ? 1 : static_cast<float>(runs - loop)));
    _onUpdate();
    // `_apply` or `_onUpdate` may have killed the tween, and then `_onComplete` must stay silent.
    // The flag goes up first, so the handler already sees it as not playing.
    if (done && !std::exchange(_killed, true)) _onComplete();
}

void Tween::UpdateAll() {
    Playing& playing = RunState<Playing>();
    // Callbacks may start tweens, which can reallocate the list: hence the index, and a count
    // taken beforehand that leaves the new ones to the next update.
    for (std::size_t i = 0, count = playing.inOrder.size(); i < count; ++i) {
        Tween& tween = *playing.inOrder[i];
        if (tween._anchor.IsDead()) tween.Kill();
        if (tween._killed || (tween._clock == AnimationClock::Step) != Time::InStep()) continue;
        const float seconds =
            tween._clock == AnimationClock::Unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!Guarded("tween", [&] { tween.Advance(seconds); })) tween.Kill();
    }

    // Letting go of targets and callbacks can run destructors that start or kill tweens, so that comes last.
    std::vector<Ptr<Tween>> ended;
    // `emplace_back` yields the pointer just stored, which is not null, so the condition both
    // marks the tween for removal and keeps it alive in `ended`.
    std::erase_if(playing.inOrder,
                  [&](const Ptr<Tween>& tween) { return tween->_killed && ended.emplace_back(tween); });
    for (const Ptr<Tween>& tween : ended) {
        const auto [first, last] = playing.byTarget.equal_range(tween->_target);
        // Several tweens can share a target, so only the entry of this very tween may go.
        const auto entry = std::find_if(first, last, [&](const auto& pair) { return tween == pair.second; });
        if (entry != last) playing.byTarget.erase(entry);
        // Cleared even if someone still holds the tween, since a callback that captured its own
        // tween would otherwise keep it alive for good.
        tween->_apply = nullptr;
        tween->_onUpdate = tween->_onComplete = nullptr;
        tween->_anchor = {};
    }
}

} // namespace engine
