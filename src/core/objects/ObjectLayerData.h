#pragma once

#include "engine/reflect/Type.h"

namespace ZemCore {

struct ObjectLayerData {
    /// The layer's key; a higher one lies further back.
    int Index = 0;
    std::string Name;
    /// How much room the layer takes along z.
    int Depth = 0;

    static void Describe(engine::Type<ObjectLayerData>& type) {
        type.Field("Index", &ObjectLayerData::Index)
            .Field("Name", &ObjectLayerData::Name)
            .Field("Depth", &ObjectLayerData::Depth);
    }
};

} // namespace ZemCore
