/*
 * Four directions numbered clockwise from Left at 0, with None at -1.
 */
#pragma once

namespace Script {

enum class Direction { None = -1, Left, Up, Right, Down };

} // namespace Script
