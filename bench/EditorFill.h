#pragma once

#include "editor/EditingGame.h"

namespace bench {

/// Blocks ten deep, starting to the right of the view.
void Fill(Script::EditingGame& game, std::int64_t count);

} // namespace bench
