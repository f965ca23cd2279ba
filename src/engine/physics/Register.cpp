/*
 * Adds the body and both collider components to the type registry.
 */
#include "engine/physics/Physics.h"

void RegisterEnginePhysics(engine::TypeRegistry& types) {
    types.Add<engine::Body, engine::BoxCollider, engine::CapsuleCollider>();
}
