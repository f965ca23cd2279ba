#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// The cells of a block, row by row from its lower left one. A partly covered cell counts.
/// Throws for a block larger than any stage, as only a damaged record describes.
List<Vec2> CellsOfBlock(Vec2 first, Vec2 size);

} // namespace ZemCore
