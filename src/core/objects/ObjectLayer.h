#pragma once

#include "core/Prelude.h"
#include "core/objects/ObjectLayerData.h"

namespace ZemCore {

class CoreObject;

/// The node under which the objects of one layer hang, at that layer's depth.
class ObjectLayer : public Counted {
public:
    ObjectLayer(Ref<SceneObject> parent, const ObjectLayerData& data, int startDepth);

    Event<Ptr<CoreObject>> ChildAddedEvent;
    Event<Ptr<CoreObject>> ChildRemovedEvent;

    void AddObject(Ptr<CoreObject> object);
    /// The object's container stays where it is.
    void RemoveObject(Ptr<CoreObject> object);
    void Destroy() { _container->Destroy(); }

private:
    Ref<SceneObject> _container;
};

} // namespace ZemCore
