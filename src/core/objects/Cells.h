#pragma once

#include "core/Prelude.h"

#include <span>

namespace ZemCore {

/// The cell of the stage in which a point lies, for cells of that side.
Vec2 CellOf(Vec2 point, float side = 1);

/// The cells of a block, row by row from its lower left one. A partly covered cell counts.
/// Throws for a block larger than any stage, as only a damaged record describes.
List<Vec2> CellsOfBlock(Vec2 first, Vec2 size);

/// The cells that a group takes on its own layer, for its members of every layer: those of each member's box,
/// each given by its lower left corner and size, from the lower left corner of the box around them all.
List<Vec2> CellsOfGroup(std::span<const Rect> members);

} // namespace ZemCore
