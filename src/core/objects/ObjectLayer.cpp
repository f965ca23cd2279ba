/*
 * Wraps one scene node as a layer: objects are parented to it or released, and listeners are told
 * after each change.
 */
#include "core/objects/ObjectLayer.h"

#include "core/objects/CoreObject.h"

namespace ZemCore {

ObjectLayer::ObjectLayer(Ref<SceneObject> parent, const ObjectLayerData& data, int startDepth) {
    if (!parent) engine::Fail("an object layer needs a parent");
    _container = SceneObject::Create(data.Name, parent);
    // Half a unit past the start depth: a start depth of 3 puts the node at z 3.5.
    _container->SetLocalPosition({0, 0, static_cast<float>(startDepth) + 0.5f});
}

void ObjectLayer::AddObject(Ptr<CoreObject> object) {
    if (!object) return;
    object->SetParent(_container);
    ChildAddedEvent(object);
}

void ObjectLayer::RemoveObject(Ptr<CoreObject> object) {
    object->RemoveParent();
    ChildRemovedEvent(object);
}

} // namespace ZemCore
