#pragma once

#include "core/objects/ObjectLayer.h"
#include "core/objects/StageContainerBase.h"

namespace ZemCore {

/// Holds the placed objects, each in the layer of its index.
class ObjectContainer : public StageContainerBase {
public:
    /// Replaces the layers, and destroys what hung in the old ones.
    void CreateLayers(List<ObjectLayerData> layers);
    void ClearAllLayer();

    using StageContainerBase::AddObject;
    /// An object whose layer does not exist stays off the stage.
    void AddObject(Ptr<CoreObject> object) override;

    List<int> GetlayerIndexArray() const;
    int GetLayerCount() const { return _layers.Count(); }

private:
    std::string GetContainerName() const override { return "ObjectContainer"; }

    Map<int, Ptr<ObjectLayer>> _layers;
};

} // namespace ZemCore
