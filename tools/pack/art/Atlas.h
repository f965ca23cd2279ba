#pragma once

#include "pack/art/Drawing.h"

namespace pack {

/// One texture, and where its drawings lie on it.
struct AtlasPage {
    struct Placement {
        const Drawing* drawing;
        engine::Vec2i corner;
    };

    /// Everything that its pixels depend on.
    std::string Fingerprint() const;
    /// The texture's bundle entry.
    Bytes Encode() const;

    std::string name;
    engine::Vec2i size{};
    List<Placement> placements;
    /// A page of one drawing, which fills it.
    bool isSingle = false;
};

/// Drawings below one top folder share pages, since they tend to be drawn together. A large or repeating one
/// gets a texture of its own name.
List<AtlasPage> LayOutPages(const List<Drawing>& drawings);

} // namespace pack
