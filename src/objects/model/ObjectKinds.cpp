#include "objects/model/Block.h"
#include "objects/model/ObjectFactory.h"
#include "objects/model/records/SkinRecords.h"
#include "objects/model/records/TriggerRecords.h"

namespace Script {

void ObjectFactory::RegisterObject() {
    AddObjectFactory<Block, BlockData>(ObjectType::Block);
    AddObjectFactory<Decoration, EditObjectData>(ObjectType::Decoration);
    AddObjectFactory<EndPoint, CollidableObjectData>(ObjectType::EndPoint);
}

} // namespace Script
