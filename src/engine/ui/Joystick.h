#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// A stick on the screen, which one finger holds at a time.
class Joystick : public UiComponent,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler {
public:
    Ref<RectTransform> knob;
    /// Within this share of the reach, the direction is zero.
    float deadZone = 0.15f;
    /// In every frame in which it is held, with a direction no longer than 1.
    Event<Vec2> onMove;
    Event<> onMoveEnd;

    static void Describe(Type<Joystick>& type);

    void OnPointerDown(PointerEvent& event) override;
    void OnDragPrepared(PointerEvent& event) override { event.needsSlack = false; }
    void OnDrag(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnFrame() override;
    void OnDisabled() override { LetGo(); }

private:
    void LetGo();

    std::optional<int> _finger;
    Vec2 _direction{};
};

} // namespace engine
