/*
 * Twenty speed indices counted from zero, and their names in matching order.
 */
#pragma once

#include <array>

namespace Script {

/// An index into the player's list of running speeds.
enum class SpeedLevel {
    Level1,
    Level2,
    Level3,
    Level4,
    Level5,
    Level6,
    Level7,
    Level8,
    Level9,
    Level10,
    Level11,
    Level12,
    Level13,
    Level14,
    Level15,
    Level16,
    Level17,
    Level18,
    Level19,
    Level20
};

// Names stand in declaration order, so position 4 holds "Level5", whose value is 4; a new level
// needs its name at the same place.
constexpr auto EnumNames(SpeedLevel) {
    return std::array{"Level1",  "Level2",  "Level3",  "Level4",  "Level5",  "Level6",  "Level7",
                      "Level8",  "Level9",  "Level10", "Level11", "Level12", "Level13", "Level14",
                      "Level15", "Level16", "Level17", "Level18", "Level19", "Level20"};
}

} // namespace Script
