#pragma once

namespace Script {

/// The four directions, clockwise.
enum class Direction4x { UP, RIGHT, DOWN, LEFT };

} // namespace Script
