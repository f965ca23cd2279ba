#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Script {

/// How a level is played. From `Parkour` on, it indexes the tables' per-mode lists.
enum class LevelMode { None = -1, Parkour, Free, Shooter };

constexpr auto EnumNames(LevelMode) {
    using enum LevelMode;
    using Entry = std::pair<std::string_view, LevelMode>;
    return std::to_array<Entry>({{"None", None}, {"Parkour", Parkour}, {"Free", Free}, {"Shooter", Shooter}});
}

/// The word for the mode, as the editor's badge and the list of the player's levels name it; nothing for
/// `None` or a number that no mode has.
constexpr std::optional<std::string_view> LevelModeTerm(LevelMode mode) {
    constexpr std::array<std::string_view, 3> kTerms{"level_mode_parkour", "level_mode_free",
                                                     "level_mode_shooter"};
    const int index = static_cast<int>(mode);
    if (index < 0 || index >= static_cast<int>(kTerms.size())) return std::nullopt;
    return kTerms[static_cast<std::size_t>(index)];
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
