#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

namespace Script {

/// Moves the imported picture with one finger or the mouse, and brings it back to the edge of the framed area
/// when it is dropped wholly outside. The area lies around the middle of the parent.
class ImageDrag : public engine::Component, public engine::IDragHandler {
public:
    Vec2 framedSize{};

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

private:
    Vec2 InParent(Vec3 screenPoint) const { return Owner()->Parent()->InverseTransformPoint(screenPoint); }
    void Move(Vec2 delta) const;

    Vec2 _lastPos{};
    int _pointerId = -1;
};

} // namespace Script
