#pragma once

#include "core/Prelude.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace Script {

/// A slider, and a field that shows its value and sets it. Text that is no number changes nothing.
class NumberRow : public engine::Component {
public:
    Ref<engine::Slider> slider;
    Ref<engine::InputField> field;

    static void Describe(engine::Type<NumberRow>& type);

    /// Before any other use. It need not have been shown.
    void Init();
    float Value() const { return slider->Value(); }
    /// Within the slider's range.
    void SetValue(float value);
};

} // namespace Script
