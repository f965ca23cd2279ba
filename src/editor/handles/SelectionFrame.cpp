/*
 * Shows a frame at the press and stretches it by the total movement since.
 */
#include "editor/handles/SelectionFrame.h"

#include "core/ui/UICanvas.h"
#include "engine/ui/RectTransform.h"

namespace Script {

void SelectionFrame::StartMove(Vec2 point) {
    _uiScaleRatio = _canvas->GetUiScaleRatio();
    Owner()->SetActive(true);
    Move({});
    Owner()->SetPosition({point, 0});
}

void SelectionFrame::Move(Vec2 totalMove) {
    // The size is never negative, so the direction goes into the scale: a move of (-30, 20)
    // mirrors both axes and gives a size of 30 by 20 before the ratio.
    Owner()->SetLocalScale({totalMove.x > 0 ? 1 : -1, totalMove.y > 0 ? -1 : 1, Owner()->LocalScale().z});
    GetRectTransform()->SetSize(glm::abs(totalMove) / _uiScaleRatio);
}

} // namespace Script
