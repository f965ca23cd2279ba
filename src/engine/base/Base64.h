#pragma once

#include "engine/base/List.h"

#include <span>
#include <string>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// Skips white space; throws for any other foreign character.
    static Bytes Decode(std::string_view text);
};

} // namespace engine
