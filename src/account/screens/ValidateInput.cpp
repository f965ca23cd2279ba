/*
 * Filters characters as they are typed and judges the text after each change. OnFirstFrame
 * connects both to the input field on the same object: the validator goes through OnValidateInput,
 * and changes go to OnTextChanged, which raises OnValidated. The static functions need no
 * component and can be used on any text.
 */
#include "account/screens/ValidateInput.h"

#include "core/utils/UtilString.h"
#include "engine/text/Pattern.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InputField.h"

namespace Script {
namespace {

// Two digits from 13 to 19, one more digit and then eight make 11 in all; the anchors allow
// nothing around them.
constexpr std::string_view kPhonePattern =
    R"(^((13[0-9])|(14[0-9])|(15[0-9])|(16[0-9])|(17[0-9])|(19[0-9])|(18[0-9]))\d{8}$)";
constexpr std::string_view kAccountPattern = "^[a-zA-Z0-9_一-龥]+$";
constexpr std::string_view kEmailPattern =
    R"(^[a-zA-Z0-9][\w\.-]*[a-zA-Z0-9]@[a-zA-Z0-9][\w\.-]*[a-zA-Z0-9]\.[a-zA-Z][a-zA-Z\.]*[a-zA-Z]$)";

/// Empty for the kinds that take any text.
std::string_view PatternOf(ValidateInput::Type type) {
    switch (type) {
    case ValidateInput::Type::PhoneNumber: return kPhonePattern;
    case ValidateInput::Type::Account: return kAccountPattern;
    case ValidateInput::Type::Email: return kEmailPattern;
    default: return {};
    }
}

} // namespace

void ValidateInput::Describe(engine::Type<ValidateInput>& type) {
    type.Field("validateType", &ValidateInput::validateType).Field("limit", &ValidateInput::limit);
}

bool ValidateInput::IsMatch(std::string_view text, Type validateType) {
    return engine::Pattern(PatternOf(validateType)).Matches(text);
}

int ValidateInput::GetLength(std::string_view text) {
    int length = 0;
    // For example, "a?龥" measures 1 + 2 + 2 = 5.
    for (const char32_t c : engine::unicode::Decode(text)) length += c < 0x80 && c != U'?' ? 1 : 2;
    return length;
}

char32_t ValidateInput::OnValidateInput(const std::string& text, int /*charIndex*/,
                                        char32_t addedChar) const {
    // A result of 0 rejects the character. The length is tested first and applies to all kinds,
    // while the forbidden characters matter for account names alone.
    if (limit > 0 && GetLength(text) >= limit) return 0;
    return validateType == Type::Account && AccountUtil::IsForbiddenChar(addedChar) ? 0 : addedChar;
}

void ValidateInput::OnFirstFrame() {
    const Ref<engine::InputField> input = Owner()->GetComponent<engine::InputField>();
    // This verdict holds over that of any filter which the screen has installed.
    input->validator = [self = Ref<ValidateInput>(this)](const std::string& text, int index, char32_t added) {
        return self->OnValidateInput(text, index, added);
    };
    input->onValueChanged += {this, &ValidateInput::OnTextChanged};
}

void ValidateInput::OnTextChanged(const std::string& text) const {
    // Normal and Url have no pattern, so for them no verdict is raised at all, not even a positive
    // one.
    if (!PatternOf(validateType).empty()) OnValidated(IsMatch(text, validateType));
}

} // namespace Script
