/*
 * Converts between bytes and base64 text by shifting input into a bit buffer and taking out groups
 * as soon as enough bits wait. Used bits stay in the buffer above the pending ones, and are masked
 * off when encoding and cut by the narrowing to a byte when decoding.
 */
#include "engine/base/Base64.h"

namespace engine {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kDigits[pending >> (bits - 6) & 63];
    }
    // The leftover bits are filled up with zeros on the right: byte 77 gives T, then its last bits
    // 01 become 010000, which is Q.
    if (bits > 0) text += kDigits[pending << (6 - bits) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    Bytes bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char c : text) {
        if (std::string_view("= \t\r\n").find(c) != text.npos) continue;
        const std::size_t digit = kDigits.find(c);
        if (digit == kDigits.npos) Fail("malformed base64");
        pending = pending << 6 | digit;
        if ((bits += 6) >= 8) bytes.push_back(pending >> (bits -= 8));
    }
    return bytes;
}

} // namespace engine
