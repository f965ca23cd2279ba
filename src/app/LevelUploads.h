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
std::function<std::optional<std::string>(std::span<const std::uint8_t>)>
GoodsPackageCheck(const std::filesystem::path& builtInRoot);
/// What the same check unpacks of a package at most, for the server's own reckoning.
std::size_t GoodsPackageBytes();
/// Whether the game shows a picture of that size that another player sends, as it shows a level's own.
std::function<bool(engine::Vec2i)> PictureBound();

} // namespace app
