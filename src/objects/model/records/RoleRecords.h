#pragma once

#include "objects/model/records/EditObjectData.h"

namespace Script {

struct PhysicsPlayerSettings;

struct RoleData : CollidableObjectData {};

/// Never stored.
struct PlayerObjectData : RoleData {
    Ptr<PhysicsPlayerSettings> PhysicsPlayerSettingsData;
};

struct BossBlockJsonData : RoleData, IPanelEditableData {
    /// Its motion, for a boss that the player edits.
    NullableString json;
    int ver = 1;

    static void Describe(engine::Type<BossBlockJsonData>& type);
};

struct TurretData : RoleData {
    int direction = 0;
    /// -1 for none.
    int cannonballId = -1;

    static void Describe(engine::Type<TurretData>& type);
};

} // namespace Script
