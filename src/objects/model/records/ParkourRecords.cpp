/*
 * Enters the stored fields of the springs, flamethrowers and beat blocks, on top of the collider
 * fields that they inherit.
 */
#include "objects/model/records/ParkourRecords.h"

namespace Script {

void SpringData::Describe(engine::Type<SpringData>& type) {
    type.Base<CollidableObjectData>().Field("angle", &SpringData::angle);
}

void FlamethrowerData::Describe(engine::Type<FlamethrowerData>& type) {
    type.Base<CollidableObjectData>().Field("angle", &FlamethrowerData::angle);
}

// `IPanelEditableData` only marks the record as editable in a panel and adds nothing to store, so
// the collidable base is the one named.
void SuperSpringData::Describe(engine::Type<SuperSpringData>& type) {
    type.Base<CollidableObjectData>()
        .Field("bounceHeight", &SuperSpringData::bounceHeight)
        .Field("moveSpeed", &SuperSpringData::moveSpeed)
        .Field("resetDelay", &SuperSpringData::resetDelay);
}

void BeatData::Describe(engine::Type<BeatData>& type) {
    type.Base<CollidableObjectData>().Field("offset", &BeatData::offset).Field("offsetY", &BeatData::offsetY);
}

} // namespace Script
