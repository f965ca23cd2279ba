#pragma once

#include "engine/render/Picture.h"
#include "pack/Project.h"

namespace pack {

/// One SVG file, with the settings that make a sprite of it. Each setting comes from a "data-" attribute of
/// its root, or else from the nearest "folder.json" that has it.
struct Drawing {
    static Drawing Read(const Source& source, const Path& artRoot);
    static void Describe(engine::Type<Drawing>& type);

    engine::Picture Rasterise() const;

    Source source;
    std::string svg;
    /// In the texture's pixels.
    engine::Vec2i size{};

    engine::Vec2 pivot{0.5f};
    engine::Vec4 border{};
    float pixelsPerUnit = 128;
    float density = 1;
    bool repeat = false;
    /// Keeps halved copies beside it, for art that is ever drawn at less than half its size.
    bool reduced = true;
};

} // namespace pack
