#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"

namespace Script {

/// A handle that slides along the picture of a track, and shows the time at which it stands.
class DragBarBase : public engine::UiComponent,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler {
public:
    /// Where the track begins, and what is left free after its end.
    static constexpr float kMargin = 15;

    Ref<engine::Text> TimeText;
    /// Units per second.
    float TimePerDis = 1;
    /// The least distance to the other handle.
    float Space = 0;
    Event<> DragStartEvent, ProcessDragEvent, DragEndEvent;

    static void Describe(engine::Type<DragBarBase>& type);

    void SetRange(float min, float max) { MinPosition = min, MaxPosition = max; }
    float GetPosition() const;
    void SetPosition(float x);
    float GetTime() const { return (GetPosition() - kMargin) / TimePerDis; }
    void SetTime(float seconds) { SetPosition(seconds * TimePerDis + kMargin); }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& /*event*/) override { DragEndEvent(); }

protected:
    /// The nearest place that the other handle allows.
    virtual float ProcessDrag(float x) const { return x; }

    /// The other handle.
    Ref<DragBarBase> DragBar;

private:
    float PointerX(const engine::PointerEvent& event) const;

    float MinPosition = kMargin, MaxPosition = kMargin;
    float _offset = 0;
    bool _isDown = false;
};

class StartDragBar : public DragBarBase {
    float ProcessDrag(float x) const override { return std::min(x, DragBar->GetPosition() - Space); }
};

class EndDragBar : public DragBarBase {
    float ProcessDrag(float x) const override { return std::max(x, DragBar->GetPosition() + Space); }
};

} // namespace Script
