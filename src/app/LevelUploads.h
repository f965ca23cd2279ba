#pragma once

#include "local_server/LocalServer.h"

namespace app {

/// The check by which the local server takes only the levels that the game opens, with the editor's limits
/// from the tables in that folder of built-in files.
std::function<local_server::LevelPackageVerdict(std::span<const std::uint8_t>)>
LevelPackageCheck(const std::filesystem::path& builtInRoot);
/// What the same check unpacks of a package at most, for the server's own reckoning.
engine::ArchiveLimits LevelPackageLimits();
/// The check by which it puts on sale only the goods that the buyers' games take, with the same limits.
std::function<std::optional<local_server::UploadRefusal>(std::span<const std::uint8_t>)>
GoodsPackageCheck(const std::filesystem::path& builtInRoot);
/// What the same check unpacks of a package at most, for the server's own reckoning, and what it takes of
/// one as it is sent.
std::size_t GoodsPackageBytes();
std::size_t GoodsPackageSentBytes();
/// Whether the game shows a picture of that size that another player sends, as it shows a level's own.
std::function<bool(engine::Vec2i)> PictureBound();
/// The check by which it takes as a level's track only music of the size that the game takes.
std::function<std::optional<local_server::UploadRefusal>(std::span<const std::uint8_t>)> MusicCheck();
/// Why it refuses an upload larger than it reads of a request, in the words of the game's refusals.
std::function<local_server::UploadRefusal(std::size_t most)> TooLargeUpload();

} // namespace app
