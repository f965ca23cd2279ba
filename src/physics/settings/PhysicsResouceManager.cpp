/*
 * Gives access to one shared component that holds common settings, creating it from a built-in
 * template on first use. Instance and OnCreated meet in a single RunState slot.
 */
#include "physics/settings/PhysicsResouceManager.h"

#include "engine/assets/Bundle.h"

namespace Script {

void PhysicsResouceManager::Describe(engine::Type<PhysicsResouceManager>& type) {
    type.Field("playerSettings", &PhysicsResouceManager::playerSettings)
        .Field("enemySettings", &PhysicsResouceManager::enemySettings)
        .Field("giantRockSettings", &PhysicsResouceManager::giantRockSettings)
        .Field("springSettings", &PhysicsResouceManager::springSettings)
        .Field("platformSettings", &PhysicsResouceManager::platformSettings);
}

Ref<PhysicsResouceManager> PhysicsResouceManager::Instance() {
    // This must stay a reference to the slot: OnCreated fills the slot during Instantiate, and a
    // copy taken here would still be empty at the return.
    const auto& instance = engine::RunState<Ref<PhysicsResouceManager>>();
    if (!instance) engine::Instantiate(engine::Resources().LoadTemplate("PhysicsResouceManager"));
    return instance;
}

void PhysicsResouceManager::OnCreated() { engine::RunState<Ref<PhysicsResouceManager>>() = this; }

} // namespace Script
