#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// The size that a PNG or a JPEG claims, read from its head alone, before any pixel; none for anything else,
/// or for a head cut short.
std::optional<Vec2i> ClaimedPictureSize(std::span<const std::uint8_t> file);

} // namespace engine
