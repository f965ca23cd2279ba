/*
 * Enters the custom boss's own values; its base adds the image, and below that the motion text and
 * version.
 */
#include "objects/model/records/SkinRecords.h"

namespace Script {

void CustomSkinBossData::Describe(engine::Type<CustomSkinBossData>& type) {
    type.Base<SkinnedData<BossBlockJsonData>>()
        .Field("bossPresetIdx", &CustomSkinBossData::bossPresetIdx)
        .Field("bulletModelIdx", &CustomSkinBossData::bulletModelIdx)
        .Field("hp", &CustomSkinBossData::hp);
}

} // namespace Script
