#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Script {

/// CRC-32/MPEG-2: most significant bit first, and no final inversion.
class CRC32 {
public:
    static std::uint32_t GetCRC32(std::span<const std::uint8_t> bytes);
    /// Every UTF-16 unit outside ASCII counts as "?".
    static std::uint32_t GetCRC32(std::string_view text);
};

} // namespace Script
