#pragma once

#include <array>

namespace Script {

/// The pages of the shop.
enum class ShopType { Role, clothes, Coin, Diamond, OfficialRes };

constexpr auto EnumNames(ShopType) { return std::array{"Role", "clothes", "Coin", "Diamond", "OfficialRes"}; }

} // namespace Script
