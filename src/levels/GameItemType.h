#pragma once

#include <array>

namespace Script {

enum class GameItemClass { Error, Collection, Mystery, Movable, Weapon };

constexpr auto EnumNames(GameItemClass) {
    return std::array{"Error", "Collection", "Mystery", "Movable", "Weapon"};
}

/// What an item picked up during a level is good for.
enum class GameItemType { Error, Key, DigBlock };

constexpr auto EnumNames(GameItemType) { return std::array{"Error", "Key", "DigBlock"}; }

} // namespace Script
