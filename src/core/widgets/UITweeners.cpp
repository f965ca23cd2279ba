/*
 * Plays a tween each time an object is enabled: one kind moves it from `from` to the position it
 * had at creation, the other scales it from `from` to full size. Both first kill the tweens
 * already running on their target, and on disabling they jump to the end value, so an interrupted
 * tween leaves nothing halfway. The settings they share are applied by Shape.
 */
#include "core/widgets/UITweeners.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace ZemCore {

using engine::RectTransform, engine::Tween;

namespace {
/// Keeps a start of 0 from collapsing the object.
constexpr Vec3 kLeastScale{0.01f};
} // namespace

void UITweener::Describe(engine::Type<UITweener>& type) {
    type.Field("duration", &UITweener::duration)
        .Field("ease", &UITweener::ease)
        .Field("curve", &UITweener::curve)
        .Field("from", &UITweener::from)
        .Field("loops", &UITweener::loops)
        .Field("loopType", &UITweener::loopType);
}

void UITweener::Shape(Tween& tween) const {
    // On the unscaled clock the tween keeps its pace while game time is slowed or stopped.
    tween.SetClock(engine::AnimationClock::Unscaled);
    ease == engine::Ease::Custom ? tween.SetEase(curve) : tween.SetEase(ease);
    // A count of 0 leaves the tween's own loop setting untouched.
    if (loops != 0) tween.SetLoops(loops, loopType);
}

// The position must be read here, before the first enabling overwrites it with `from`.
void UITweenerMove::OnCreated() { _start = RectTransform::Of(*Owner())->AnchoredPosition(); }

void UITweenerMove::OnEnabled() {
    const Ref<RectTransform> rectangle = RectTransform::Of(*Owner());
    // Kills by the rectangle, the same target that the move below is started on, so a tween left
    // from before cannot pull against the new one.
    Tween::KillAll(rectangle.Get());
    rectangle->SetAnchoredPosition(from);
    Shape(*engine::UiTween::Move(rectangle, _start, duration));
}

void UITweenerMove::OnDisabled() {
    const Ref<RectTransform> rectangle = Owner()->GetComponent<RectTransform>();
    if (!rectangle) return;
    Tween::KillAll(rectangle.Get());
    rectangle->SetAnchoredPosition(_start);
}

UITweenerScale::UITweenerScale() {
    ease = engine::Ease::OutBounce;
    from = Vec3(0.5f);
}

void UITweenerScale::Describe(engine::Type<UITweenerScale>& type) {
    type.Base<UITweener>()
        .Field("OnStarted", &UITweenerScale::OnStarted)
        .Field("OnCompleted", &UITweenerScale::OnCompleted);
}

void UITweenerScale::OnEnabled() {
    Tween::KillAll(Owner());
    Owner()->SetLocalScale(from + kLeastScale);
    OnStarted();
    StopAllTasks();
    // A listener of OnStarted may have disabled the object, in which case no task is started.
    if (IsActiveAndEnabled()) StartTask(Grow());
}

Task UITweenerScale::Grow() {
    co_await engine::NextFrame();
    // Sets the start scale again, so that the tween begins there even if something changed the
    // scale during the wait.
    Owner()->SetLocalScale(from + kLeastScale);
    Shape(*Tween::Scale(Owner(), Vec3(1), duration));
    co_await engine::Seconds(duration);
    OnCompleted();
}

void UITweenerScale::OnDisabled() {
    StopAllTasks();
    Tween::KillAll(Owner());
    Owner()->SetLocalScale(Vec3(1));
}

Ptr<Tween> TweenUtils::DoShakeScaleXY(Ref<SceneObject> target, float duration, float strength, int vibrato,
                                      float randomness, bool fadeOut) {
    // The shaken x is used for both axes, which keeps the shape's proportions: (1.1, 0.9, 1) is
    // applied as (1.1, 1.1, 1).
    const auto apply = [target](Vec3 shaken) { target->SetLocalScale({shaken.x, shaken.x, 1}); };
    return Tween::Shake(target.Get(), target->LocalScale(), apply, duration,
                        {strength, vibrato, randomness, fadeOut});
}

} // namespace ZemCore
