#pragma once

#include "pack/Project.h"

namespace pack {

/// Takes the keys that say where a node stands out of it, and returns the components that they stand for.
Json TakePlacement(Json& node, const Json& parentComponents);

} // namespace pack
