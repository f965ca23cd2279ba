#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

/// Tweens of UI values. Each has the component that it changes as its target.
namespace engine::UiTween {

Ptr<Tween> Move(Ref<RectTransform> rectangle, Vec2 anchoredPosition, float seconds);
/// Along one axis, leaving the other free.
Ptr<Tween> Move(Ref<RectTransform> rectangle, Axis axis, float anchoredPosition, float seconds);
Ptr<Tween> Resize(Ref<RectTransform> rectangle, Vec2 sizeDelta, float seconds);
Ptr<Tween> Tint(Ref<Graphic> graphic, Color color, float seconds);
Ptr<Tween> Fade(Ref<Graphic> graphic, float alpha, float seconds);
Ptr<Tween> Fade(Ref<CanvasGroup> group, float alpha, float seconds);

} // namespace engine::UiTween
