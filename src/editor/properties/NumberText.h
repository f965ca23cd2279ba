/*
 * Small helpers that panels share to write a float into an input field, with two decimals or in
 * plain form, and to read one back as an optional.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InputField.h"

namespace Script {

inline void ShowTwoDecimals(const Ref<engine::InputField>& field, float value) {
    field->SetText(engine::unicode::FormatFixed(value, 2));
}
inline void ShowPlainNumber(const Ref<engine::InputField>& field, float value) {
    field->SetText(engine::unicode::FormatFloat(value));
}
/// Nothing if the field holds no number.
inline std::optional<float> NumberIn(const Ref<engine::InputField>& field) {
    return engine::unicode::ParseFloat(field->GetText());
}

} // namespace Script
