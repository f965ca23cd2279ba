#pragma once

#include "local_server/LocalServer.h"

namespace app {

/// The check by which the local server takes only the levels that the game opens, with the editor's limits
/// from the tables in that folder of built-in files.
std::function<local_server::LevelPackageVerdict(std::span<const std::uint8_t>)>
LevelPackageCheck(const std::filesystem::path& builtInRoot);
/// What the same check unpacks of a package at most, for the server's own reckoning.
engine::ArchiveLimits LevelPackageLimits();

} // namespace app
