/*
 * Keeps a slider and a text field in step, with the slider holding the value.
 */
#include "editor/properties/lights/NumberRow.h"

#include "editor/properties/NumberText.h"

namespace Script {

void NumberRow::Describe(engine::Type<NumberRow>& type) {
    type.Field("slider", &NumberRow::slider).Field("field", &NumberRow::field);
}

void NumberRow::Init() {
    slider->onValueChanged += {this, [this](float value) { ShowTwoDecimals(field, value); }};
    field->onEndEdit += {this, [this](const std::string&) { SetValue(NumberIn(field).value_or(Value())); }};
}

void NumberRow::SetValue(float value) {
    slider->SetValue(value);
    // Shows what the slider kept, so a number beyond its range is not left standing.
    ShowTwoDecimals(field, Value());
}

} // namespace Script
