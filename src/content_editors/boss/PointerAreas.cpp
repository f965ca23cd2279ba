/*
 * Passes pointer events on to the areas' callbacks for the left button alone, so other buttons
 * neither press nor drag here.
 */
#include "content_editors/boss/PointerAreas.h"

namespace Script {

void PressArea::OnPointerDown(engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Left) onPress(event);
}

void DragArea::OnDrag(engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Left) onDrag(event);
}

void DragArea::OnEndDrag(engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Left) onEndDrag();
}

} // namespace Script
