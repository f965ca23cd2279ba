#pragma once

namespace Script {

/// Where a level comes from: the player's own editor, another player, or the game's package.
enum class LevelType { None = -1, Local, Remote, Internal };

} // namespace Script
