#pragma once

#include "core/Prelude.h"

#include <filesystem>

namespace Script {

/// In milliseconds; nothing unless the bytes are a whole piece of music.
std::optional<int> MusicLength(const Bytes& bytes);

/// Whether the file is there, and small enough. If not, an alert says so.
bool CheckImportable(const std::filesystem::path& file);
/// Copies a file into the account's own store, under that name and the file's extension, and returns the
/// stored name. Nothing if it is no music, cannot be saved, or is there already under that name.
std::optional<std::string> ImportTrack(const std::filesystem::path& file, std::string_view name);

} // namespace Script
