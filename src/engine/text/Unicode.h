#pragma once

#include "engine/base/List.h"

#include <optional>
#include <string>
#include <string_view>

/// All text is UTF-8. A malformed byte reads as U+FFFD, and nothing here depends on the locale.
namespace engine::unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the code point at a byte offset inside the text, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);
/// The same text with its malformed bytes replaced.
std::string Repaired(std::string_view text);

/// In code points.
int Length(std::string_view text);
/// By code points, and cut to what the text holds.
std::string Substring(std::string_view text, int start, int count = std::numeric_limits<int>::max());

bool IsSpace(char32_t codePoint);
/// Empty, or white space only.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);

enum class Empties { Keep, Drop };
List<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);
/// Every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The whole text must be the number, but for a sign and white space around it. Floats must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Up to seven significant digits, without trailing zeros: "0.3", "12".
std::string FormatFloat(float value);
/// Exactly so many decimals, halves rounded away from zero, and never "-0".
std::string FormatFixed(double value, int decimals);

} // namespace engine::unicode
