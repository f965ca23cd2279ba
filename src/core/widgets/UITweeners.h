#pragma once

#include "core/Prelude.h"
#include "engine/anim/Tween.h"

namespace ZemCore {

/// An entrance that plays, on real time, whenever its object is shown.
class UITweener : public engine::Component {
public:
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    /// For the ease `Custom`.
    engine::Curve curve;
    Vec3 from{};
    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Yoyo;

    static void Describe(engine::Type<UITweener>& type);

protected:
    void Shape(engine::Tween& tween) const;
};

/// Slides in from the anchored position `from`.
class UITweenerMove : public UITweener {
protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 _start{};
};

/// Grows from the scale `from`, beginning a frame after it is shown.
class UITweenerScale : public UITweener {
public:
    Event<> OnStarted;
    /// After one `duration` of game time, however many loops there are.
    Event<> OnCompleted;

    UITweenerScale();
    static void Describe(engine::Type<UITweenerScale>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Task Grow();
};

class TweenUtils {
public:
    /// Shakes the scale's x, and gives y the same value.
    static Ptr<engine::Tween> DoShakeScaleXY(Ref<SceneObject> target, float duration, float strength,
                                             int vibrato, float randomness, bool fadeOut);
};

} // namespace ZemCore
