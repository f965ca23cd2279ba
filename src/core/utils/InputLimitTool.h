#pragma once

#include "core/Prelude.h"

namespace engine {
class InputField;
}

namespace ZemCore {

/// Holds an input field to a display width, in which a Chinese character counts 2.
class InputLimitTool : public Counted {
public:
    InputLimitTool(Ref<engine::InputField> inputField, int limit) : _inputField(inputField), _limit(limit) {}

    /// Makes `OnValidateInput` the field's validator. The field then keeps this tool alive.
    void Install();
    void SetLimit(int limit) { _limit = limit; }
    /// The character to insert, or 0 to refuse it.
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;
    std::string OnSelectedString() const;

    /// The display width.
    static int CheckString(std::string_view text);
    static bool isChinese(char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; }
    static int WidthOf(char32_t character) { return isChinese(character) ? 2 : 1; }

private:
    Ref<engine::InputField> _inputField;
    int _limit;
};

} // namespace ZemCore
