#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What moves an animation on: frames of game time, frames of real time, or fixed steps.
enum class AnimationClock { Scaled, Unscaled, Step };
constexpr auto EnumNames(AnimationClock) { return std::array{"Scaled", "Unscaled", "Step"}; }

enum class LoopType { Restart, Yoyo, Incremental };
constexpr auto EnumNames(LoopType) { return std::array{"Restart", "Yoyo", "Incremental"}; }

/// Changes a value over time: `Tween::Move(door, open, 0.3f)->SetEase(Ease::OutBack)->OnComplete({this,
/// &Door::Lock})`.
///
/// It plays from the next update on, without being held, and ends silently when its target is destroyed.
/// A sequence is a task that awaits each tween's `Finished()`.
class Tween : public Counted {
public:
    static constexpr int kForever = -1;

    /// The target is what `KillAll` finds the tween by; a counted one is kept alive.
    template <class T>
    static Ptr<Tween> Value(const Object* target, T from, std::type_identity_t<T> to, float seconds,
                            std::type_identity_t<Action<T>> set) {
        return Start(target, seconds, [=](float share) { set(LerpUnclamped(from, to, share)); });
    }
    /// Begins from what `get` gives once the delay is over.
    template <class T, class Get>
    static Ptr<Tween> To(const Object* target, Get get, std::type_identity_t<Action<T>> set, T to,
                         float seconds) {
        return Start(target, seconds, [=, from = std::optional<T>()](float share) mutable {
            if (!from) from = get();
            set(share == 1 ? to : LerpUnclamped(*from, to, share));
        });
    }
    static Ptr<Tween> Move(Ref<SceneObject> object, Vec3 worldPosition, float seconds);
    static Ptr<Tween> MoveLocal(Ref<SceneObject> object, Vec3 localPosition, float seconds);
    static Ptr<Tween> Scale(Ref<SceneObject> object, Vec3 scale, float seconds);

    struct ShakeShape {
        float strength = 1;
        /// Swings per second.
        int vibrato = 10;
        /// How many degrees each swing may stray from straight back.
        float randomness = 90;
        bool fadeOut = true;
    };
    /// Swings around `centre` in the x-y plane, and ends on it.
    static Ptr<Tween> Shake(const Object* target, Vec3 centre, Action<Vec3> set, float seconds,
                            ShakeShape shape);
    /// The general form: `apply` gets the eased share of the way, 0 at the start and 1 at the end.
    static Ptr<Tween> Start(const Object* target, float seconds, std::function<void(float)> apply);

    /// `OutQuad` unless set.
    Tween* SetEase(Ease ease);
    Tween* SetEase(Curve curve);
    Tween* SetDelay(float seconds);
    Tween* SetLoops(int count, LoopType type = LoopType::Restart);
    Tween* SetClock(AnimationClock clock);
    Tween* OnUpdate(Action<> callback);
    Tween* OnComplete(Action<> callback);

    bool IsPlaying() const { return _apply != nullptr && !_killed; }
    /// Stops it where it stands, without `OnComplete`.
    void Kill() { _killed = true; }
    Wait Finished();
    static void KillAll(const Object* target);

    /// For the frame loop: advances the tweens of the fixed step or of the frame, whichever is running.
    static void UpdateAll();

private:
    void Advance(float seconds);
    float ShareAt(int loop, float progress) const;

    const Object* _target = nullptr;
    Anchor _anchor;
    std::function<void(float)> _apply;
    Action<> _onUpdate;
    Action<> _onComplete;
    Curve _curve;
    Ease _ease = Ease::OutQuad;
    LoopType _loopType = LoopType::Restart;
    AnimationClock _clock = AnimationClock::Scaled;
    double _elapsed = 0;
    float _duration = 0;
    float _delay = 0;
    int _loops = 1;
    bool _killed = false;
};

} // namespace engine
