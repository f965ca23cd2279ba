/*
 * Holds an element's link to the canvas and its event centre, and applies its visible flag to its
 * object.
 */
#include "core/ui/UIElementBase.h"

#include "core/application/GameApplication.h"
#include "engine/ui/RectTransform.h"

namespace ZemCore {

void UIElementBase::Init(Ptr<UIEventCenter> eventCenter) {
    _eventCenter = std::move(eventCenter);
    _canvas = GameApplication::Current().AppUiCanvas();
    // Comes last, so that overrides can use both the event centre and the canvas.
    OnInited();
}

void UIElementBase::SetVisible(bool visible) {
    _visible = visible;
    SetVisible();
}

void UIElementBase::SetVisible() { Owner()->SetActive(_visible); }

Ref<engine::RectTransform> UIElementBase::GetRectTransform() {
    // Looked up on first use and then kept.
    if (!_rectTransform) _rectTransform = engine::RectTransform::Of(*Owner());
    return _rectTransform;
}

} // namespace ZemCore
