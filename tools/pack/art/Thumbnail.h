#pragma once

#include "pack/Project.h"

namespace pack {

/// A square PNG of the named drawings of content/art, each fitted into it and laid over those before.
Bytes MakeThumbnail(const Project& project, const List<std::string>& drawings);

/// A drawing of content/art, and the area that it is stretched over.
struct Sticker {
    std::string drawing;
    engine::Rect area;
};

/// A PNG file of the stickers, the first at the back. Its lower left corner is the origin of their areas.
Bytes MakeCollage(const Project& project, const List<Sticker>& stickers, engine::Vec2 size,
                  int pixelsPerUnit);

} // namespace pack
