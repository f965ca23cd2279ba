#pragma once

#include <optional>
#include <string>

namespace engine {

/// Converts between encodings named as "utf-8" or "gb2312" are. Nothing for an unknown encoding, or for a
/// text that is malformed or does not fit the other one.
std::optional<std::string> Transcode(std::string_view text, const std::string& from, const std::string& to);

} // namespace engine
