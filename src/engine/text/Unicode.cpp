/*
 * Decodes, cuts, searches and formats UTF-8 text with functions that keep no state. `Next` is the
 * base: decoding, `Substring` and the trims walk the text with it, and so agree on what a
 * malformed byte is. `Split`, `Join` and `Replace` compare bytes instead, which cannot cut a
 * character as long as text and separator are well formed. The number parsers trim first, so they
 * accept the same blanks as `IsSpace`.
 */
#include "engine/text/Unicode.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::unicode {
namespace {

// Leaves out the surrogates, 0xD800 to 0xDFFF, which UTF-8 may not encode.
bool IsScalar(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

/// The byte offset that lies `count` code points after another.
std::size_t Skip(std::string_view text, std::size_t offset, int count) {
    // Stops at the end of the text; a negative count moves nothing, so `Substring` treats a
    // negative start as 0.
    for (; count > 0 && offset < text.size(); --count) Next(text, offset);
    return offset;
}

std::string ShiftRange(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    // Going byte by byte is enough for ASCII letters, as the bytes of longer characters all lie at
    // 0x80 or above.
    for (char& c : result)
        if (c >= first && c <= last) c = static_cast<char>(c + shift);
    return result;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is skipped here. Without the second test
    // "+-5" would read as -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    T value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, value);
    // Rejects empty text, overflow, leftovers as in "12px", and the "inf" and "nan" that
    // `from_chars` reads as floats.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    // Throws at the end of the text. Otherwise the offset moves by at least one byte, even over
    // malformed ones, so loops over `Next` come to an end.
    const auto lead = static_cast<unsigned char>(text.at(offset++));
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const int tail = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    // Keeps the payload bits of the lead byte. For C3 A9 the tail is 1, the mask 0x1F and the
    // start 3; the next byte adds 0x29, which gives U+00E9.
    char32_t codePoint = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The byte that breaks a sequence is not consumed: E2 82 41 reads as one U+FFFD and then
        // "A".
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
        codePoint = codePoint << 6 | (text[offset++] & 0x3F);
    }
    // The least value for each tail length. It refuses overlong forms, such as C0 AF for "/".
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return codePoint >= kSmallest[tail] && IsScalar(codePoint) ? codePoint : kReplacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += Next(text, offset);
    return codePoints;
}

std::string Encode(char32_t codePoint) {
    if (!IsScalar(codePoint)) codePoint = kReplacement;
    if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
    const int tail = codePoint >= 0x10000 ? 3 : (codePoint >= 0x800 ? 2 : 1);
    // The shift leaves the length mark in the low byte: C0, E0 or F0 for a tail of 1, 2 or 3.
    // U+20AC becomes E2 82 AC.
    std::string bytes(1, static_cast<char>(0xFF80 >> tail | codePoint >> 6 * tail));
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    return bytes;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += Encode(codePoint);
    return text;
}

std::string Repaired(std::string_view text) { return Encode(Decode(text)); }

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string Substring(std::string_view text, int start, int count) {
    const std::size_t begin = Skip(text, 0, start);
    return std::string(text.substr(begin, Skip(text, begin, count) - begin));
}

bool IsSpace(char32_t c) {
    // No-break spaces count as blanks, but the zero-width space U+200B does not.
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
           std::u32string_view(U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000").find(c) !=
               std::u32string::npos;
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string TrimStart(std::string_view text) {
    std::size_t begin = 0;
    // `begin` moves only after a blank was read, so it stays in front of the first other
    // character.
    for (std::size_t offset = 0; offset < text.size() && IsSpace(Next(text, offset));) begin = offset;
    return std::string(text.substr(begin));
}

std::string TrimEnd(std::string_view text) {
    // `Next` only reads forward, so this notes the end of the last character that is not blank.
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();)
        if (!IsSpace(Next(text, offset))) end = offset;
    return std::string(text.substr(0, end));
}

std::string ToLower(std::string_view text) { return ShiftRange(text, 'A', 'Z', 'a' - 'A'); }

List<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
    List<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 forever; instead the whole text is one part.
        // "a,,b" gives "a", "" and "b", or without empties "a" and "b".
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empties == Empties::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // What was put in is not searched again: "aa" to "a" turns "aaa" into "aa". An empty `from`
    // changes nothing.
    return Join(Split(text, from), to);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

// Adding zero removes the sign of a negative zero. Large and tiny values take an exponent: ten
// million gives "1E+07".
std::string FormatFloat(float value) { return fmt::format("{:.7G}", value + 0.0f); }

std::string FormatFixed(double value, int decimals) {
    // Rounds before formatting, because `fmt` takes exact halves to the even digit: 0.125 with two
    // decimals gives "0.13" here, not "0.12".
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a positive one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

} // namespace engine::unicode
