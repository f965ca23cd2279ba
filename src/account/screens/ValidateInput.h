#pragma once

#include "core/Prelude.h"

namespace Script {

/// Limits what is typed into the input field beside it, and reports whether the text is of its kind.
class ValidateInput : public engine::Component {
public:
    enum class Type { Normal, PhoneNumber, Account, Url, Email };
    friend constexpr auto EnumNames(Type) {
        return std::array{"Normal", "PhoneNumber", "Account", "Url", "Email"};
    }

    Type validateType = Type::Normal;
    /// In the measure of `GetLength`; 0 or less for none.
    int limit = 16;
    /// After every change of a phone number, an account name or an address.
    Action<bool> OnValidated;

    static void Describe(engine::Type<ValidateInput>& type);
    static bool IsMatch(std::string_view text, Type validateType);
    /// A question mark counts 2, as does every character outside ASCII.
    static int GetLength(std::string_view text);
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;

protected:
    void OnFirstFrame() override;

private:
    void OnTextChanged(const std::string& text) const;
};

} // namespace Script
