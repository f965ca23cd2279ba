/*
 * Enters the base, UI and object resource entries in the registry.
 */
#include "core/resources/GameResourceConfig.h"

void RegisterCoreResources(engine::TypeRegistry& types) {
    types.Add<ZemCore::ResourceItemData, ZemCore::UIResourceItemData, ZemCore::ObjectResourceItemData>();
}
