#pragma once

#include "physics/settings/HazardSettings.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "physics/settings/PlatformSettings.h"

namespace Script {

/// One record of each common kind, from the built-in resources and so at hand before any package is.
class PhysicsResouceManager : public engine::Component {
public:
    Ptr<PhysicsPlayerSettings> playerSettings;
    Ptr<PhysicsEnemySettings> enemySettings;
    Ptr<PhysicsGiantRockSettings> giantRockSettings;
    Ptr<PhysicsSpringSettings> springSettings;
    Ptr<PhysicsPlatformSettings> platformSettings;

    static void Describe(engine::Type<PhysicsResouceManager>& type);

    static Ref<PhysicsResouceManager> Instance();

protected:
    void OnCreated() override;
};

} // namespace Script
