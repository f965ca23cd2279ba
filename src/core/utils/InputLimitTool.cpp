#include "core/utils/InputLimitTool.h"

#include "engine/text/Unicode.h"
#include "engine/ui/InputField.h"

namespace ZemCore {

void InputLimitTool::Install() {
    _inputField->validator = [self = Ptr<InputLimitTool>(this)](const std::string& text, int index,
                                                                char32_t added) {
        return self->OnValidateInput(text, index, added);
    };
}

char32_t InputLimitTool::OnValidateInput(const std::string& text, int /*charIndex*/,
                                         char32_t addedChar) const {
    const int width = CheckString(text);
    const bool fits = width < _limit ? width + WidthOf(addedChar) <= _limit
                                     : CheckString(OnSelectedString()) > WidthOf(addedChar);
    return fits ? addedChar : 0;
}

std::string InputLimitTool::OnSelectedString() const { return _inputField->SelectedText(); }

int InputLimitTool::CheckString(std::string_view text) {
    int width = 0;
    for (const char32_t character : engine::unicode::Decode(text)) width += WidthOf(character);
    return width;
}

} // namespace ZemCore
