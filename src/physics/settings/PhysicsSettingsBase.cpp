/*
 * Describes the gun and the team that several settings classes share through this base.
 */
#include "physics/settings/PhysicsSettingsBase.h"

#include "physics/settings/WeaponSettings.h"

namespace Script {

void PhysicsSettingsBase::Describe(engine::Type<PhysicsSettingsBase>& type) {
    type.Field("gunSettings", &PhysicsSettingsBase::gunSettings)
        .Field("teamId", &PhysicsSettingsBase::teamId);
}

} // namespace Script
