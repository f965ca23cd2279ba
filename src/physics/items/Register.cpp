#include "physics/items/PhysicsRotate.h"

void RegisterPhysicsItems(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<PhysicsRotate, PhysicsRotateSelf>();
}
