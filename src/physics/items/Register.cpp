/*
 * Adds the listed components to the engine's type registry, PhysicsRotateSelf separately from its
 * base.
 */
#include "physics/items/PhysicsItemBoss.h"
#include "physics/items/PhysicsItemGunShooter.h"
#include "physics/items/PhysicsRotate.h"

void RegisterPhysicsItems(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<PhysicsItemBoss, PhysicsItemGunShooter, PhysicsRotate, PhysicsRotateSelf>();
}
