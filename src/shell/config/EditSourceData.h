#pragma once

#include "core/Prelude.h"

namespace engine {
class Sprite;
}

namespace Script {

/// What the palette's tip tells of an entry.
struct IResourceData {
    Ptr<engine::Sprite> Icon;
    std::string Size;
    /// These two are terms.
    std::string Name;
    std::string Details;
    bool Unselect = false;
};

struct EditSourceData : Counted, IResourceData {};

} // namespace Script
