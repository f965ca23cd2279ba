/*
 * Adds the physics controller and the hand effects to the type registry.
 */
#include "physics/PhysicsController.h"
#include "physics/player/PlayerEffect.h"

void RegisterPhysicsPlayer(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<PhysicsController, PlayerEffect>();
}
