#pragma once

#include "engine/base/Math.h"

namespace ZemCore {

/// The cells on which the editor places objects: every column of the widest stage, and the rows above the
/// ground. The editor places nothing elsewhere, and the reader refuses a level that has anything elsewhere.
struct PlacingArea {
    int columns = 0;
    /// The lowest row that can be placed on: those below are the ground's.
    int groundRow = 0;
    int rows = 0;

    bool Holds(engine::Vec2 cell) const {
        return cell.x >= 0 && cell.x < static_cast<float>(columns) &&
               cell.y >= static_cast<float>(groundRow) && cell.y < static_cast<float>(rows);
    }
};

} // namespace ZemCore
