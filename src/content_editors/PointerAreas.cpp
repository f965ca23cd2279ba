/*
 * Sorts pointer input by button: a left press or drag raises its own event, another button's drag
 * raises onPan, and that drag's end raises nothing.
 */
#include "content_editors/PointerAreas.h"

namespace Script {

void PressArea::OnPointerDown(engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Left) onPress(event);
}

void DragArea::OnDrag(engine::PointerEvent& event) {
    (event.button == engine::PointerButton::Left ? onDrag : onPan)(event);
}

void DragArea::OnEndDrag(engine::PointerEvent& event) {
    if (event.button == engine::PointerButton::Left) onEndDrag();
}

} // namespace Script
