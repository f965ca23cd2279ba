#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponent.h"

namespace ZemCore {

/// Reports how far up a drag has gone since it began, in its own rectangle's units.
class ItemDrag : public engine::UiComponent, public engine::IDragHandler {
public:
    Action<float> MoveEvent;
    Action<> DragEndEvent;

    void OnBeginDrag(engine::PointerEvent& event) override { _startY = HeightOf(event); }
    void OnDrag(engine::PointerEvent& event) override { MoveEvent(HeightOf(event) - _startY); }
    void OnEndDrag(engine::PointerEvent& /*event*/) override { DragEndEvent(); }

private:
    float HeightOf(const engine::PointerEvent& event) const {
        return Rectangle().ScreenToLocal(event.position).y;
    }

    float _startY = 0;
};

} // namespace ZemCore
