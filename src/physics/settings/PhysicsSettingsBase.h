#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace Script {

struct PhysicsGunSettings;

/// The tuning of something that takes a side and may carry a gun.
struct PhysicsSettingsBase : engine::Asset {
    Ptr<PhysicsGunSettings> gunSettings;
    int teamId = 0;

    static void Describe(engine::Type<PhysicsSettingsBase>& type);
};

} // namespace Script
