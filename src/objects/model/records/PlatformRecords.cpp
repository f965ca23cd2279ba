/*
 * Enters the stored fields of platforms, walls, ropes and one-way doors, and works out the cells
 * under a rope. Sizes and origins aren't stored, as the header derives them from these fields.
 */
#include "objects/model/records/PlatformRecords.h"

#include "core/objects/Cells.h"
#include "core/utils/RenderUtil.h"

namespace Script {

void UpDownPlatformData::Describe(engine::Type<UpDownPlatformData>& type) {
    type.Base<PlatformData>().Field("DirectionIndex", &UpDownPlatformData::DirectionIndex);
}

void FloatingPlatformData::Describe(engine::Type<FloatingPlatformData>& type) {
    type.Base<PlatformData>().Field("direction", &FloatingPlatformData::direction);
}

// By default the platform is 2 + 1 = 3 cells wide and its left edge lies at -1 - 0.5 = -1.5 from
// `Position`, so it is centred there.
void EditablePlatformData::Describe(engine::Type<EditablePlatformData>& type) {
    type.Base<PlatformData>()
        .Field("StartPoint", &EditablePlatformData::StartPoint)
        .Field("Length", &EditablePlatformData::Length);
}

void StretchableWallData::Describe(engine::Type<StretchableWallData>& type) {
    type.Base<PlatformData>()
        .Field("Row", &StretchableWallData::Row)
        .Field("Column", &StretchableWallData::Column)
        .Field("StartPoint", &StretchableWallData::StartPoint);
}

void RopeData::Describe(engine::Type<RopeData>& type) {
    type.Base<CollidableObjectData>()
        .Field("StartPoint", &RopeData::StartPoint)
        .Field("EndPoint", &RopeData::EndPoint);
}

List<Vec2> RopeData::CellsAt(Vec3 /*size*/) const {
    const Vec2 first = CellOf(Vec2(Position) + StartPoint);
    List<Vec2> cells;
    // The path is drawn from zero and moved to the first cell afterwards. Rounding makes its end a
    // whole cell: the default ends differ by (2, 0).
    RenderUtil::LinePath({}, glm::round(EndPoint - StartPoint), cells);
    for (Vec2& cell : cells) cell += first;
    return cells;
}

void OnewayDoorData::Describe(engine::Type<OnewayDoorData>& type) {
    type.Base<CollidableObjectData>().Field("passDirection", &OnewayDoorData::passDirection);
}

} // namespace Script
