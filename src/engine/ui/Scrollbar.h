#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// A handle that slides within its parent: 0 is the left or the bottom.
class Scrollbar : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> handle;

    static void Describe(Type<Scrollbar>& type);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The share of the track that the handle covers.
    void SetHandleSize(float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnDragPrepared(PointerEvent& event) override { event.needsSlack = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowValue();

    float _value = 0, _size = 0.2f;
    bool _vertical = true;
    Vec2 _grip{};
};

} // namespace engine
