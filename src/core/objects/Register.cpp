/*
 * Enters the common and ground object data in the given registry.
 */
#include "core/objects/CoreObjectData.h"

void RegisterCoreObjects(engine::TypeRegistry& types) {
    types.Add<ZemCore::CommonObjectData, ZemCore::GroundObjectData>();
}
