#pragma once

#include "pack/Project.h"

namespace pack {

/// A square PNG of the named drawings of content/art, each fitted into it and laid over those before.
Bytes MakeThumbnail(const Project& project, const List<std::string>& drawings);

} // namespace pack
