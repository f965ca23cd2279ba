/*
 * Moves the effect to the newest entry of the touch list on each frame and parks it far off the
 * canvas when there is no touch. Parking changes only the position; whether it is visible is left
 * to the game's state.
 */
#include "shell/ui/TouchEffect.h"

#include "core/ui/UICanvas.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/FrameAnimation.h"

namespace Script {

void TouchEffect::Describe(engine::Type<TouchEffect>& type) {
    type.Field("AnimationFrame", &TouchEffect::AnimationFrame);
}

void TouchEffect::OnInited() {
    MainUI::OnInited();
    Park();
}

void TouchEffect::Park() { GetRectTransform()->SetAnchoredPosition({-999, -999}); }

void TouchEffect::OnFrame() {
    const auto touches = engine::Input::Touches();
    touches.empty() ? Park() : OnPointerDown(touches.back().position.x, touches.back().position.y);
}

void TouchEffect::OnPointerDown(float x, float y) {
    Vec2 point;
    _canvas->ScreenPointToUIPoint({x, y}, point);
    GetRectTransform()->SetAnchoredPosition(point);
    AnimationFrame->Rewind();
}

} // namespace Script
