/*
 * Turns sideways pointer movement over a UI area into turns of the mirror's runner, and gives the
 * mirror's texture to the image that shows it.
 */
#include "economy/shop/mirror/ModelDrag.h"

#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Script {

bool ModelDrag::Inside(const engine::PointerEvent& event) const {
    return Owner()->GetComponent<engine::RectTransform>()->ContainsScreenPoint(event.position);
}

void ModelDrag::OnPointerDown(engine::PointerEvent& event) {
    if (Inside(event)) _st = event.position;
}

void ModelDrag::OnDrag(engine::PointerEvent& event) {
    if (!Inside(event)) return;
    _timer += engine::Time::UnscaledDelta();
    if (_timer <= offsetTime) return;
    _end = event.position;
    // Dragging 10 pixels to the right gives -10 * 0.5 = -5 degrees. Movement skipped by the time
    // check is not lost, because _st moves on only after a turn.
    RequireModule<DrassingMirror>().RotateRole({0, (_st.x - _end.x) * kDegreesPerPixel, 0});
    _timer = 0;
    _st = _end;
}

void MirrorImage::OnEnabled() {
    Owner()->GetComponent<engine::RawImage>()->SetTexture(RequireModule<DrassingMirror>().Target());
}

} // namespace Script
