#pragma once

#include <array>
#include <string_view>

namespace Script {

/// How a level is played. From `Parkour` on, it indexes the tables' per-mode lists.
enum class LevelMode { None = -1, Parkour, Free, Shooter };

constexpr auto EnumNames(LevelMode) {
    using enum LevelMode;
    using Entry = std::pair<std::string_view, LevelMode>;
    return std::to_array<Entry>({{"None", None}, {"Parkour", Parkour}, {"Free", Free}, {"Shooter", Shooter}});
}

/// A set of level modes.
enum class LevelModeSupport { None = 1, Parkour = 2, Free = 4, Shooter = 8 };

constexpr auto EnumNames(LevelModeSupport) {
    using enum LevelModeSupport;
    using Entry = std::pair<std::string_view, LevelModeSupport>;
    return std::to_array<Entry>({{"None", None}, {"Parkour", Parkour}, {"Free", Free}, {"Shooter", Shooter}});
}

constexpr LevelModeSupport operator|(LevelModeSupport a, LevelModeSupport b) {
    return static_cast<LevelModeSupport>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Supports(LevelModeSupport modes, LevelMode mode) {
    const int bit = static_cast<int>(mode) + 1;
    return bit >= 0 && mode <= LevelMode::Shooter && (static_cast<int>(modes) >> bit & 1) != 0;
}

} // namespace Script
