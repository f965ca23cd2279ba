#pragma once

#include <array>

namespace Script {

/// What the player supplied for a palette entry.
enum class CustomType { Other, Image, Voice };

constexpr auto EnumNames(CustomType) { return std::array{"Other", "Image", "Voice"}; }

} // namespace Script
