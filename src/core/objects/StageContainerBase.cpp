/*
 * Hangs objects and bare nodes under the container's own node.
 */
#include "core/objects/StageContainerBase.h"

#include "core/objects/CoreObject.h"

namespace ZemCore {

void StageContainerBase::AddObject(Ptr<CoreObject> object) { object->SetParent(_containerTransform); }

// A null node is ignored; any other keeps its local transform, now relative to the container.
void StageContainerBase::AddObject(Ref<SceneObject> node) {
    if (node) node->SetParent(_containerTransform, engine::Keep::Local);
}

} // namespace ZemCore
