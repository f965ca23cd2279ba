/*
 * Keeps two indexes in step: objects by id, and the slots of each cell, which are hashed by the
 * cell's coordinates. An object enters the first and the stage through AddObject, but holds no
 * slot until AddGridLocation has located it. Freeing slots relies on the cells from the last
 * Locate, so it has to come before the object is located anew. Cell queries read the slots alone,
 * while point queries go through the registered objects.
 */
#include "core/objects/ObjectHolder.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/Cells.h"
#include "core/stage/Stage.h"

#include <bit>
#include <unordered_set>

namespace ZemCore {

namespace {
/// Cells compare exactly. Adding 0 makes -0 the same as 0.
std::uint64_t KeyOf(Vec2 cell) {
    return std::bit_cast<std::uint64_t>(std::array{cell.x + 0.0f, cell.y + 0.0f});
}

/// Gathers objects, each once, in the order met.
struct Distinct {
    // Null is skipped, so lookups that found nothing can be passed straight in.
    void Add(const Ptr<CoreObject>& object) {
        if (object && seen.insert(object.Get()).second) objects.push_back(object);
    }

    ObjectHolder::Objects objects;
    std::unordered_set<const CoreObject*> seen;
};
} // namespace

bool ObjectHolder::AddObject(Ptr<CoreObject> object) {
    // A taken id leaves the stage untouched.
    if (!_objectsList.TryAdd(object->GetId(), object)) return false;
    _gameApplication->AppStage()->AddObject(object);
    return true;
}

bool ObjectHolder::RemoveFromList(Ptr<CoreObject> object) {
    // Comparing the object itself, not just its id, keeps another object registered under the same
    // id from being removed in its place.
    if (!object || _objectsList.ValueOr(object->GetId()) != object) return false;
    RemoveGridLocation(object);
    return _objectsList.Remove(object->GetId());
}

bool ObjectHolder::RemoveObject(Ptr<CoreObject> object) {
    // The object leaves the list first, so when its destruction calls RemoveFromList again, that
    // call finds nothing and returns false.
    if (!RemoveFromList(object)) return false;
    object->Destroy();
    return true;
}

void ObjectHolder::DestroyAll() {
    // Goes over a copy, because each destroyed object takes itself out of the list.
    for (const Ptr<CoreObject>& object : CopyOfAll()) object->Destroy();
}

void ObjectHolder::ForgetAll() {
    _refGridLocation.clear();
    _objectsList.clear();
}

Task ObjectHolder::UpdateAllLocation() {
    // The copy keeps the objects alive and the order fixed across the waits, during which others
    // may come or go. Objects added meanwhile are not located here.
    const Objects placed = CopyOfAll();
    // Room for a cell of each object, so that the index is not spread out again and again as it fills.
    _refGridLocation.reserve(_refGridLocation.size() + placed.size());
    for (std::size_t located = 0; located < placed.size(); ++located) {
        // With 50,000 objects it waits before number 20,000 and number 40,000, counted from 0, so
        // the work spreads over three frames.
        if (located > 0 && located % LocatedPerFrame == 0) {
            co_await engine::NextFrame();
            co_await engine::EndOfFrame();
        }
        if (!placed[located]->IsDestroyed()) AddGridLocation(placed[located]);
    }
}

void ObjectHolder::AddGridLocation(Ptr<CoreObject> object) {
    // Locating comes first because it works out the cells read below.
    object->Locate();
    const int layer = object->GetLayerIndex();
    for (const Vec2& cell : object->GetLocation()) {
        std::vector<Slot>& slots = _refGridLocation[KeyOf(cell)];
        // A slot held by another object is left alone, so an object can list a cell in GetLocation
        // without holding it.
        if (std::ranges::count(slots, layer, &Slot::layer) == 0) slots.push_back({layer, object});
    }
}

void ObjectHolder::RemoveGridLocation(Ptr<CoreObject> object) {
    if (object->IsLocated()) FreeSlots(object->GetLocation(), object->GetLayerIndex(), object.Get());
}

void ObjectHolder::RemoveGridLocation(const List<Vec2>& cells, int layer) {
    // A copy: the list may belong to an object that only these slots keep alive.
    FreeSlots(List(cells), layer, nullptr);
}

void ObjectHolder::FreeSlots(const List<Vec2>& cells, int layer, const CoreObject* holder) {
    for (const Vec2& cell : cells) {
        const auto slots = _refGridLocation.find(KeyOf(cell));
        if (slots == _refGridLocation.end()) continue;
        std::erase_if(slots->second, [&](const Slot& slot) {
            return slot.layer == layer && (!holder || slot.object == holder);
        });
        // Dropping emptied cells keeps the index down to cells that are taken.
        if (slots->second.empty()) _refGridLocation.erase(slots);
    }
}

void ObjectHolder::UpdateLocation(Ptr<CoreObject> object) {
    // The old slots have to go first: AddGridLocation works out new cells, after which the old
    // ones could no longer be found. An object refused a slot earlier does not inherit it when it
    // is freed here; it has to be located again.
    RemoveGridLocation(object);
    AddGridLocation(object);
}

void ObjectHolder::UpdateLocation(Ptr<CoreObject> object, Vec3 position) {
    object->SetPosition(position);
    AddGridLocation(object);
}

std::span<const ObjectHolder::Slot> ObjectHolder::GetObjectAtRefGrid(Vec2 cell) const {
    // Uses find, so asking about an empty cell adds no entry. The returned view is good only until
    // the slots of that cell change.
    const auto slots = _refGridLocation.find(KeyOf(cell));
    return slots != _refGridLocation.end() ? std::span(slots->second) : std::span<const Slot>();
}

Ptr<CoreObject> ObjectHolder::GetObjectAtRefGrid(Vec2 cell, int layer) const {
    for (const Slot& slot : GetObjectAtRefGrid(cell))
        if (slot.layer == layer) return slot.object;
    return {};
}

bool ObjectHolder::HasObjectAtRefGrid(Vec2 cell, int layer, const Objects& except) const {
    const Ptr<CoreObject> object = GetObjectAtRefGrid(cell, layer);
    return object && !except.Contains(object);
}

ObjectHolder::Objects ObjectHolder::GetCoverObjects(const List<Vec2>& cells, int layer) const {
    Distinct found;
    for (const Vec2& cell : cells) found.Add(GetObjectAtRefGrid(cell, layer));
    return std::move(found.objects);
}

ObjectHolder::Objects ObjectHolder::GetCoverObjects(Vec2 center, Vec2 size, int layer) const {
    const Stage& stage = *_gameApplication->AppStage();
    // Size is in cells, so SideLength scales it to world units. With a SideLength of 1, center (5,
    // 5) and size (2, 4) give the corner (4, 3). HalfGridSize then moves the point off the corner
    // before its cell is looked up.
    const Vec2 corner = center - size * stage.GetStageConfig()->SideLength * 0.5f;
    const Vec2 first = stage.GetRefGridPointByWorldPosition(corner + Vec2(StageConfig::HalfGridSize));
    return GetCoverObjects(CellsOfBlock(first, size), layer);
}

ObjectHolder::Objects ObjectHolder::GetCoverObjects(Ptr<CoreObject> object) const {
    // Works from the object's box, not its stored cells, so it also serves an object not yet
    // located. One that holds slots there is itself in the result.
    return GetCoverObjects(object->GetCenterPoint(), object->GetSize(), object->GetLayerIndex());
}

ObjectHolder::Objects ObjectHolder::ObjectsInRange(Vec2 from, Vec2 to) const {
    // The corners may come in either order and both ends count: (3, 1) and (1, 2) cover columns 1
    // to 3 and rows 1 to 2, six cells.
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    Distinct found;
    for (int column = engine::ToInt(low.x); column <= engine::ToInt(high.x); ++column)
        for (int row = engine::ToInt(low.y); row <= engine::ToInt(high.y); ++row)
            for (const Slot& slot : GetObjectAtRefGrid(column, row)) found.Add(slot.object);
    return std::move(found.objects);
}

Ptr<CoreObject> ObjectHolder::GetObjectAtPoint(Vec2 point, float epsilon) const {
    for (const Ptr<CoreObject>& object : GetAllObjects())
        if (glm::distance(Vec2(object->GetPosition()), point) < epsilon) return object;
    return {};
}

bool ObjectHolder::HasObjectAtScreenPoint(Vec2 screenPoint) const {
    // Only a point almost on an object's centre counts, not one elsewhere over its cells.
    return HasObjectAtPoint(_gameApplication->AppCamera()->GetPositionFromScreenPoint(screenPoint), 0.01f);
}

ObjectHolder::Objects ObjectHolder::GetAllGridObjects() const {
    Objects all;
    // An object that holds six slots appears six times, and the order of cells is unspecified.
    for (const auto& [cell, slots] : _refGridLocation)
        for (const Slot& slot : slots) all.push_back(slot.object);
    return all;
}

int ObjectHolder::GetGridObjectCount() const {
    Distinct found;
    for (const Ptr<CoreObject>& object : GetAllGridObjects()) found.Add(object);
    return found.objects.Count();
}

ObjectHolder::Objects ObjectHolder::CopyOfAll() const {
    Objects all;
    all.reserve(_objectsList.Count());
    std::ranges::copy(GetAllObjects(), std::back_inserter(all));
    return all;
}

Vec3 ObjectHolder::CenterOf(Vec2 cell) const {
    return _gameApplication->AppStage()->GetStagePositionAtRefGridPoint(cell, true);
}

Vec3 ObjectHolder::StagePointAt(Vec2 screenPoint) const {
    const Vec3 world = _gameApplication->AppCamera()->GetPositionFromScreenPoint(screenPoint);
    return _gameApplication->AppStage()->WorldPositionToStagePoint(world);
}

Vec2 ObjectHolder::CellAt(Vec2 screenPoint) const {
    return _gameApplication->AppStage()->GetRefGridPointAtScreenPoint(screenPoint);
}

} // namespace ZemCore
