#include "core/objects/CoreObjectData.h"

#include "core/application/GameApplication.h"
#include "core/objects/Cells.h"
#include "core/resources/GameResourceConfig.h"
#include "core/stage/StageConfig.h"

#include <atomic>

namespace ZemCore {

namespace {
/// Records are read on other threads too, by the checks of a level that run beside the game: the
/// server's check of an upload, and the editor's of an older level.
struct RecordCounter {
    std::atomic<int> next = 0;
};
} // namespace

CoreObjectData::CoreObjectData()
    : Id(engine::RunState<RecordCounter>().next.fetch_add(1, std::memory_order_relaxed)), OriId(Id) {}

void CoreObjectData::Describe(engine::Type<CoreObjectData>& type) {
    type.Field("OriId", &CoreObjectData::OriId)
        .Field("SrcId", &CoreObjectData::SrcId)
        .Field("LocationPoints", &CoreObjectData::LocationPoints)
        .Field("LocationRelativeCenter", &CoreObjectData::LocationRelativeCenter)
        .Field("Position", &CoreObjectData::Position)
        .Field("Rotation", &CoreObjectData::Rotation)
        .Field("ConfigData", &CoreObjectData::_storedConfigData);
}

Vec3 CoreObjectData::Size() const {
    const auto& resources = GameApplication::Current().GameApplicationConfig()->GameResourceConfigData;
    return SizeFrom(resources->ObjectResourceData.At(SrcId)->GetSize());
}

List<Vec2> CoreObjectData::CellsAt(Vec3 size) const {
    return CellsOfBlock(CellOf(OriginFrom(size) + StageConfig::HalfGridSize), size);
}

} // namespace ZemCore
