#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace Script {

/// Reports presses, and leaves drags to whatever lies around it.
class PressArea : public engine::UiComponent, public engine::IPointerDownHandler {
public:
    Event<const engine::PointerEvent&> onPress;

    void OnPointerDown(engine::PointerEvent& event) override;
};

class HoverArea : public engine::UiComponent,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
public:
    Event<bool> onHover;

    void OnPointerEnter(engine::PointerEvent& /*event*/) override { onHover(true); }
    void OnPointerExit(engine::PointerEvent& /*event*/) override { onHover(false); }
};

class DragArea : public PressArea, public engine::IDragHandler {
public:
    Event<const engine::PointerEvent&> onDrag;
    Event<> onEndDrag;
    /// A drag with another button than the left.
    Event<const engine::PointerEvent&> onPan;

    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
};

} // namespace Script
