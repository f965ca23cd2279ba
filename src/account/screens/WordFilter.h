#pragma once

#include "core/utils/UtilString.h"
#include "engine/text/Unicode.h"

namespace Script {

/// The input filter of names and passwords: letters, digits and underscores, with blanks only at the ends.
inline char32_t AcceptWordCharacters(const std::string& text, int /*charIndex*/, char32_t addedChar) {
    return ZemCore::AccountUtil::IsUserNameMatch(text + engine::unicode::Encode(addedChar)) ? addedChar : 0;
}

} // namespace Script
