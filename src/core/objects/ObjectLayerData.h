#pragma once

#include <string>

namespace ZemCore {

struct ObjectLayerData {
    /// The layer's key; a higher one lies further back.
    int Index = 0;
    std::string Name;
    /// How much room the layer takes along z.
    int Depth = 0;
};

} // namespace ZemCore
