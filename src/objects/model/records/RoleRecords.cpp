/*
 * Enters the stored fields of edited bosses and turrets; the player's record has no `Describe` of
 * its own, and its physics settings aren't stored.
 */
#include "objects/model/records/RoleRecords.h"

namespace Script {

void BossBlockJsonData::Describe(engine::Type<BossBlockJsonData>& type) {
    type.Base<RoleData>().Field("json", &BossBlockJsonData::json).Field("ver", &BossBlockJsonData::ver);
}

void TurretData::Describe(engine::Type<TurretData>& type) {
    type.Base<RoleData>()
        .Field("direction", &TurretData::direction)
        .Field("cannonballId", &TurretData::cannonballId);
}

} // namespace Script
