/*
 * Turns screen points into grid cells and landing places, tests boxes against the area where
 * placing is allowed, and puts objects down. `Locate` and `DrawLocation` take the same path, from
 * an object's centre through `GetLocatedPoint` to `GetLocationPoints`, so the markers show the
 * cells that a landing at that position asks for. Both start from where the objects stand now, so
 * a caller moves them first; the screen point given to `Locate` only decides whether the landing
 * is allowed.
 */
#include "editor/handles/OperationHandleBase.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosPreLocate.h"
#include "editor/state/EditAction.h"
#include "objects/model/EditObject.h"

namespace Script {
namespace {

// Blue marks a cell that is free on the object's own layer, red one that is occupied there.
constexpr Color kFreeCell{0, 0, 1, 1};
constexpr Color kTakenCell{1, 0, 0, 1};

} // namespace

OperationHandleBase::OperationHandleBase()
    : _gameApplication(GameApplication::Current()), _stageConfig(CurrentStageConfig()) {}

Vec2 OperationHandleBase::WorldPoint(Vec2 screenPoint) const {
    return _gameApplication.AppCamera()->GetPositionFromScreenPoint(screenPoint);
}

Vec2 OperationHandleBase::CellAt(Vec2 screenPoint) const {
    return _gameApplication.AppStage()->GetRefGridPointAtScreenPoint(screenPoint);
}

Vec2 OperationHandleBase::GetSnappedPoint(Vec3 centerPosition, Vec2 size) const {
    const Stage& stage = *_gameApplication.AppStage();
    Vec2 point =
        stage.GetStagePositionAtRefGridPoint(stage.GetRefGridPointByWorldPosition(centerPosition), true);
    // An even size has no middle cell, so its centre moves half a cell towards the side where the
    // object really is. With a cell centre of 3.5 and a size of 2, a centre of 3.7 gives 4 and one
    // of 3.2 gives 3; a tie goes to the lower line.
    for (const int axis : {0, 1})
        if (engine::ToInt(size[axis]) % 2 != 1)
            point[axis] += point[axis] < centerPosition[axis] ? 0.5f : -0.5f;
    return point;
}

Vec2 OperationHandleBase::GetLocatedPoint(Vec3 centerPosition, Vec2 size) const {
    const Vec2 cell = _gameApplication.AppStage()->GetRefGridPointByWorldPosition(centerPosition);
    Vec2 point = GetSnappedPoint(centerPosition, size);
    // A width of 3 in column 0 reaches 1.5 cells to the left, past the edge, so the centre becomes
    // 1.5 and the object fills columns 0 to 2.
    if (cell.x - size.x / 2 < 0) point.x = size.x / 2;
    if (cell.y - size.y / 2 < _stageConfig.GroundRow)
        point.y = _stageConfig.GroundRow + size.y / 2;
    else if (cell.y + size.y > _stageConfig.GetStageHeight())
        point.y = _stageConfig.GetStageHeight() - size.y / 2;
    return point;
}

List<Vec2> OperationHandleBase::GetLocationPoints(Vec2 center, const EditObject& object) {
    // The offsets were taken where the object stood, which need not have been on the grid.
    List<Vec2> cells = object.GetLocationRelativeCenter();
    Vec2 lowest(engine::kInfinity);
    for (const Vec2& offset : cells) lowest = glm::min(lowest, offset);
    // Only the spacing of the offsets is kept: the lowest one is laid on the object's lower left
    // corner. For a 2 by 1 object centred on (4, 2.5) the corner is (3, 2), and the cells are (3,
    // 2) and (4, 2). Rounding removes what is left of an off-grid position.
    const Vec2 corner = center - Vec2(object.GetHalfSize());
    for (Vec2& cell : cells) cell = glm::round(corner + (cell - lowest));
    return cells;
}

bool OperationHandleBase::CheckRange(Vec2 stagePosition, Vec2 size) const {
    // From the middle of the box to the middles of its lowest and its highest cell.
    const Vec2 reach = size / 2.0f - 0.5f;
    const ZemCore::PlacingArea area = _stageConfig.Placing();
    // Two opposite corner cells stand for the whole box. A 3 by 1 box centred on (1.5, 0.5) has a
    // reach of (1, 0), so (0.5, 0.5) and (2.5, 0.5) are tested.
    return area.Holds(stagePosition - reach) && area.Holds(stagePosition + reach);
}

bool OperationHandleBase::IsAreaInRange(Vec2 screenPoint, Vec2 size) const {
    return CheckRange(_gameApplication.AppStage()->GetStagePositionAtRefGridPoint(CellAt(screenPoint), true),
                      size);
}

Bounds OperationHandleBase::CaculateBounds(const EditObjects& objects) {
    const auto boxOf = [](const EditObject& object) {
        return Bounds{{Vec2(object.GetCenterPoint()), 0}, object.GetSize() * 0.5f};
    };
    // Starts from the first object's box, since a default box would be counted into the result
    // wherever it lies. An empty list gives the default box.
    Bounds box = objects.empty() ? Bounds() : boxOf(*objects.front());
    for (const Ptr<EditObject>& object : objects) box.Encapsulate(boxOf(*object));
    return box;
}

bool OperationHandleBase::Locate(Vec2 screenPoint, const EditObjects& objects) const {
    if (!_gameApplication.AppStage()->IsPointInStageEditArea(CellAt(screenPoint))) return false;

    ObjectHolder& holder = *_gameApplication.GetObjectHolder();
    // All of them leave the grid before the first one lands; otherwise objects moved together
    // would find each other's old cells occupied and remove one another.
    for (const Ptr<EditObject>& object : objects)
        if (object->IsLocated()) holder.RemoveGridLocation(object);
    for (const Ptr<EditObject>& object : objects) {
        if (object->IsDestroyed()) continue;
        const Vec2 landing = GetLocatedPoint(object->GetCenterPoint(), object->GetSize());
        ObjectHolder::Objects covered =
            holder.GetCoverObjects(GetLocationPoints(landing, *object), object->GetLayerIndex());
        // An object must not count as covered by itself, or it would be removed by its own
        // landing.
        covered.Remove(Ptr<CoreObject>(object));
        if (!covered.empty()) EditAction::RemoveObjects(covered);
        // The removal above may have destroyed this object too, so it is asked again. The landing
        // point is a centre, while a move takes a position, hence the offset.
        if (!object->IsDestroyed())
            EditAction::MoveObject(object, Vec3(landing, 0) - object->GetCenterOffset());
    }
    return true;
}

void OperationHandleBase::DrawLocation(const EditObjects& objects) const {
    List<LocationRenderData> markers;
    for (const Ptr<EditObject>& object : objects)
        for (const Vec2& cell :
             GetLocationPoints(GetLocatedPoint(object->GetCenterPoint(), object->GetSize()), *object)) {
            const bool taken =
                _gameApplication.GetObjectHolder()->HasObjectAtRefGrid(cell, object->GetLayerIndex());
            markers.push_back({cell, taken ? kTakenCell : kFreeCell});
        }
    _gameApplication.AppStage()->GetGizmos<StageGizmosPreLocate>()->DrawLocation(markers);
}

void OperationHandleBase::HideLocation() const {
    _gameApplication.AppStage()->GetGizmos<StageGizmosPreLocate>()->Clear();
}

} // namespace Script
