/*
 * Hands press, release and drag to the base slider first and raises its own event second, so
 * handlers find the slider's work done.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Slider.h"

namespace ZemCore {

/// A slider that reports each phase of a press, after it has handled it.
class XSlider : public engine::Slider {
public:
    using XSliderEvent = Event<const engine::PointerEvent&>;

    XSliderEvent onPointerUp, onPointerDown, onBeginDrag, onEndDrag, onDrag;

    void OnPointerDown(engine::PointerEvent& event) override {
        Slider::OnPointerDown(event);
        onPointerDown(event);
    }
    void OnPointerUp(engine::PointerEvent& event) override {
        Slider::OnPointerUp(event);
        onPointerUp(event);
    }
    void OnDrag(engine::PointerEvent& event) override {
        Slider::OnDrag(event);
        onDrag(event);
    }
    // Unlike the three above, this and OnEndDrag raise their event without calling the base
    // slider.
    void OnBeginDrag(engine::PointerEvent& event) override { onBeginDrag(event); }
    void OnEndDrag(engine::PointerEvent& event) override { onEndDrag(event); }
};

} // namespace ZemCore
