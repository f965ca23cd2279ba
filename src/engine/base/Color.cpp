/*
 * Converts colours from and to hexadecimal text, one byte per channel; Parse needs a leading #
 * that ToHex does not write.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};
    const std::size_t width = text.size() > 4 ? 2 : 1;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / width; ++i) {
        const char* digits = text.data() + i * width;
        // Parsing stops at the first foreign character, so the end pointer rejects both G1 and 1G.
        if (std::from_chars(digits, digits + width, channels[i], 16).ptr != digits + width) return {};
        // Multiplying by 17 repeats the digit: A is 10 and becomes 170, which is AA.
        if (width == 1) channels[i] *= 17;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255) & 255; };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace engine
