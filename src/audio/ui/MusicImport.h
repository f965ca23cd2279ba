#pragma once

#include "core/Prelude.h"

#include <filesystem>

namespace Script {

/// The most that a track's file may take: the import takes no larger one, and a level's music is uploaded
/// only within it.
inline constexpr std::uintmax_t kLargestTrack = 10 << 20;

/// In milliseconds; nothing unless the bytes are a whole piece of music.
std::optional<int> MusicLength(const Bytes& bytes);

/// Whether the file is there, and small enough. If not, an alert says so.
bool CheckImportable(const std::filesystem::path& file);
/// Copies a file into the account's own store, under that name and the file's extension, and returns the
/// stored name. Nothing if it is no music, cannot be saved, or is there already under that name.
std::optional<std::string> ImportTrack(const std::filesystem::path& file, std::string_view name);

} // namespace Script
