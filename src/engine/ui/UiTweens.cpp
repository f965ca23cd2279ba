/*
 * Builds each tween by handing `Tween::To` a target, a getter, a setter, an end value and a length
 * in seconds. A start value is not passed, just the means to read one. The lambdas capture their
 * references by value, because the function's parameters are gone by the time the returned tween
 * runs.
 */
#include "engine/ui/UiTweens.h"

namespace engine::UiTween {

Ptr<Tween> Move(Ref<RectTransform> rectangle, Vec2 anchoredPosition, float seconds) {
    return Tween::To(
        &*rectangle, [=] { return rectangle->AnchoredPosition(); },
        {rectangle, &RectTransform::SetAnchoredPosition}, anchoredPosition, seconds);
}

Ptr<Tween> Move(Ref<RectTransform> rectangle, Axis axis, float anchoredPosition, float seconds) {
    const int i = static_cast<int>(axis);
    // Reads the position afresh at each call, so what something else writes to the other axis
    // meanwhile is kept: with i = 0, a value of 30 turns (10, 5) into (30, 5).
    const auto set = [=](float value) {
        Vec2 position = rectangle->AnchoredPosition();
        position[i] = value;
        rectangle->SetAnchoredPosition(position);
    };
    return Tween::To(
        &*rectangle, [=] { return rectangle->AnchoredPosition()[i]; }, set, anchoredPosition, seconds);
}

Ptr<Tween> Resize(Ref<RectTransform> rectangle, Vec2 sizeDelta, float seconds) {
    return Tween::To(
        &*rectangle, [=] { return rectangle->SizeDelta(); }, {rectangle, &RectTransform::SetSizeDelta},
        sizeDelta, seconds);
}

Ptr<Tween> Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return Tween::To(
        &*graphic, [=] { return graphic->GetColor(); }, {graphic, &Graphic::SetColor}, color, seconds);
}

Ptr<Tween> Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    // Keeps the red, green and blue of the moment. `Tint` sets the whole colour, alpha included,
    // so the two compete when run together on one graphic.
    const auto set = [=](float value) { graphic->SetColor(graphic->GetColor().WithAlpha(value)); };
    return Tween::To(&*graphic, [=] { return graphic->GetColor().a; }, set, alpha, seconds);
}

Ptr<Tween> Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Tween::To(
        &*group, [=] { return group->Alpha(); }, {group, &CanvasGroup::SetAlpha}, alpha, seconds);
}

} // namespace engine::UiTween
