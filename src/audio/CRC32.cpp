/*
 * Computes a checksum bit by bit without a table, after reducing text to one ASCII byte for each
 * UTF-16 unit.
 */
#include "audio/CRC32.h"

#include "engine/text/Unicode.h"

namespace Script {

std::uint32_t CRC32::GetCRC32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t kPolynomial = 0x04C11DB7, kTopBit = 1u << 31;
    std::uint32_t sum = 0xFFFFFFFF;
    for (const std::uint32_t byte : bytes) {
        sum ^= byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum & kTopBit ? sum << 1 ^ kPolynomial : sum << 1;
    }
    return sum;
}

std::uint32_t CRC32::GetCRC32(std::string_view text) {
    engine::Bytes ascii;
    // Characters above 0xFFFF take two UTF-16 units, so "é" adds one "?" and an emoji two.
    for (const char32_t character : engine::unicode::Decode(text))
        ascii.insert(ascii.end(), character > 0xFFFF ? 2 : 1, character < 128 ? character : U'?');
    return GetCRC32(ascii);
}

} // namespace Script
