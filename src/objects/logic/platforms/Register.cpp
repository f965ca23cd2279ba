/*
 * Adds the three component types of these platforms to the registry.
 */
#include "objects/logic/platforms/PlatformParts.h"

void RegisterObjectsLogicPlatforms(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<CustomMoveBehaviour, PhysicsItemFloatPlatform, PhysicsItemRenewablePlatform>();
}
