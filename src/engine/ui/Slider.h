#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

/// Picks a number from a range. Its fill and its handle move within their parents.
class Slider : public Selectable, public IDragHandler {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fill, handle;

    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueSilently(float value) { Set(value, false); }
    /// From 0 to 1.
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    /// These report the value if they have to move it.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(PointerEvent& event) override;
    void OnDragPrepared(PointerEvent& event) override { event.needsSlack = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void Set(float value, bool report);
    void Follow(const PointerEvent& event);
    void ShowValue();

    float _value = 0, _min = 0, _max = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
    /// From the middle of the handle to where it was grabbed.
    Vec2 _grip{};
};

} // namespace engine
