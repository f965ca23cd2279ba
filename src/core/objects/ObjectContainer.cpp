/*
 * Builds the stage's layers from lowest index to highest and passes each object to the layer its
 * index names, which has to exist by then.
 */
#include "core/objects/ObjectContainer.h"

#include "core/objects/CoreObject.h"

namespace ZemCore {

void ObjectContainer::CreateLayers(List<ObjectLayerData> layers) {
    ClearAllLayer();
    std::ranges::stable_sort(layers, {}, &ObjectLayerData::Index);
    int depth = 0;
    // Of entries with the same index, the first one given is kept and the rest add no depth.
    // Depths 2, 3 and 1 start their layers at 0, 2 and 5.
    for (const ObjectLayerData& layer : layers) {
        if (_layers.Contains(layer.Index)) continue;
        _layers.Add(layer.Index, Make<ObjectLayer>(_containerTransform, layer, depth));
        depth += layer.Depth;
    }
}

void ObjectContainer::ClearAllLayer() {
    for (const Ptr<ObjectLayer>& layer : _layers.Values()) layer->Destroy();
    _layers.clear();
}

void ObjectContainer::AddObject(Ptr<CoreObject> object) {
    if (const Ptr<ObjectLayer> layer = _layers.ValueOr(object->GetLayerIndex())) layer->AddObject(object);
}

List<int> ObjectContainer::GetlayerIndexArray() const {
    List<int> indexes;
    for (const int index : _layers.Keys()) indexes.push_back(index);
    return indexes;
}

} // namespace ZemCore
