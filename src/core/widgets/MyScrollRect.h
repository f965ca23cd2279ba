#pragma once

#include "core/Prelude.h"
#include "engine/ui/ScrollView.h"

namespace ZemCore {

/// A scroll view that reports the phases of a drag, after it has handled them.
class MyScrollRect : public engine::ScrollView {
public:
    Action<> OnBeginDragEvent, OnDragEvent, OnEndDragEvent;

    void OnBeginDrag(engine::PointerEvent& event) override {
        ScrollView::OnBeginDrag(event);
        OnBeginDragEvent();
    }
    void OnDrag(engine::PointerEvent& event) override {
        ScrollView::OnDrag(event);
        OnDragEvent();
    }
    void OnEndDrag(engine::PointerEvent& event) override {
        ScrollView::OnEndDrag(event);
        OnEndDragEvent();
    }
};

} // namespace ZemCore
