#include "editor/state/LevelRoom.h"

#include "levels/files/LevelLimits.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/portals/Portal.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/BlockRecords.h"
#include "shell/ui/PromptText.h"

#include <cmath>
#include <unordered_map>

namespace Script {
namespace {

/// The level's cost as the reader would count its records: a group counts as one object beside its members,
/// and covers only their cells; an object that is not placed yet covers the box of its size. An object's
/// records hold as many values as the limits reckon with for its cells, so only the reader counts them. A
/// group's record stores its members' records.
void AddObject(LevelCost& cost, const EditObject& object, const LevelLimits& limits) {
    ++cost.objects;
    limits.CountKind(cost, object.GetSrcId());
    // This runs over every object of the level at each check, so only a group's source is cast.
    const auto* group =
        object.GetSrcId() == GroupBlockData::kSrcId ? dynamic_cast<const GroupBlock*>(&object) : nullptr;
    if (group) {
        for (const Ptr<EditObject>& member : group->Members()) AddObject(cost, *member, limits);
        return;
    }
    cost.cells += object.IsLocated() ? std::max<std::int64_t>(object.GetLocation().Count(), 1)
                                     : LevelRoom::CellsOf(object.GetSize());
    if (const engine::TypeInfo* record = limits.RecordTypeOf(object.GetSrcId()))
        cost += limits.CostOfTexts(*record, dynamic_cast<const void*>(object.GetData().Get()));
}

/// An object of the level's own, with its record as the save stores it. Writing every record of a level
/// opened at its bounds would hold up the first check for most of a second.
void Add(LevelCost& cost, const EditObject& object, const LevelLimits& limits) {
    AddObject(cost, object, limits);
    const std::optional<std::size_t> asRead = object.WrittenSizeAsRead();
    cost.storedBytes += asRead ? LevelLimits::StoredBytesOf(object.GetSrcId(), *asRead)
                               : LevelLimits::StoredBytesOf(object.GetSrcId(), object.GetDataString());
}

/// A copy of the first portal of a pair is given a partner of its own once it is placed.
LevelCost CostOfCopies(const List<Ptr<EditObject>>& objects, const LevelLimits& limits) {
    LevelCost cost;
    for (const Ptr<EditObject>& object : objects) {
        Add(cost, *object, limits);
        if (const auto portal = object.As<Portal>(); portal && portal->Pairing().PairFlag != PortalPair::B)
            Add(cost, *object, limits);
    }
    return cost;
}

LevelCost CostOf(const EditObject& object, const LevelLimits& limits) {
    LevelCost cost;
    Add(cost, object, limits);
    return cost;
}

/// Kept object by object, and worked out again only for those whose places have changed: a level at its
/// bounds holds a hundred thousand objects, and each placing asks. An object whose texts are changed (a text
/// block's words, a composite block's pieces, a boss's motion) is noted as one whose places have.
LevelCost CostOfTheLevel(const LevelLimits& limits) {
    static struct {
        const ObjectManager* objects = nullptr;
        std::unordered_map<int, LevelCost> each;
        LevelCost total;
    } counted;
    const ObjectManager* objects = ObjectManager::GetInstance();
    CoreObject::ChangedPlaces& changes = CoreObject::PlacesChanged();
    if (changes.all || counted.objects != objects) {
        counted.objects = objects;
        counted.each.clear();
        counted.total = {};
        for (const Ptr<EditObject>& object : objects->GetEditObjects())
            counted.total += counted.each[object->GetId()] = CostOf(*object, limits);
    } else {
        // A group's members are noted as they move with it, and counted with it when it is noted itself.
        for (const int id : changes.ids) {
            if (const auto found = counted.each.find(id); found != counted.each.end()) {
                counted.total -= found->second;
                counted.each.erase(found);
            }
            if (const Ptr<EditObject> object = objects->FindObjectById(id))
                counted.total += counted.each[id] = CostOf(*object, limits);
        }
    }
    changes.ids.clear();
    changes.all = false;
    return counted.total;
}

/// With the objects of each kind that a level holds only so many of as the object manager counts them, group
/// members among them.
LevelCost CostOfTheLevelAndItsKinds(const LevelLimits& limits) {
    LevelCost cost = CostOfTheLevel(limits);
    cost.limitedKinds.clear();
    const ObjectManager& objects = *ObjectManager::GetInstance();
    for (const int srcId : limits.limitCounts.Keys())
        if (const int count = objects.GetCurrentObjectCountById(srcId)) cost.limitedKinds[srcId] = count;
    return cost;
}

/// Says so if it does not: as the drawing tool does for a kind of which the level holds too many.
bool IsWithinBounds(const LevelCost& cost, const LevelLimits& limits) {
    if (!limits.Excess(cost)) return true;
    PromptText::ShowWithKey(limits.KindBeyondItsCount(cost) ? "edit_block_max_count" : "edit_level_full",
                            PromptTextPosition::Up);
    return false;
}

/// What placing a group of these members brings, itself and its members; nothing if its record would hold
/// more than an object's. Placed, its place takes a few bytes more, which the next check counts.
std::optional<LevelCost> GroupCost(const BlockRecords& members, const LevelLimits& limits) {
    // Its record as the group tool makes it, which holds its members' records as one text that the reader
    // takes within an object's bound.
    const auto record = Make<GroupBlockData>();
    record->BlockGroupData = engine::ToJsonText(members);
    if (!LevelLimits::HoldsGroup(record->BlockGroupData.size())) return std::nullopt;
    LevelCost cost{.objects = 1 + members.Count(),
                   .storedBytes = LevelLimits::StoredBytesOf(
                       GroupBlockData::kSrcId, engine::ToJsonText(Ptr<CoreObjectData>(record)))};
    for (const auto& [srcId, text] : members) {
        const engine::Json member = engine::Json::Parse(text);
        cost.cells += LevelRoom::CellsOf(engine::FromJson<Ptr<CommonObjectData>>(member)->Size());
        cost += limits.CostOfTexts(srcId, member);
        limits.CountKind(cost, srcId);
    }
    return cost;
}

} // namespace

bool LevelRoom::HasRoomFor(const LevelCost& added, const EditObject* replaced) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    LevelCost cost = CostOfTheLevelAndItsKinds(limits);
    cost += added;
    if (replaced) cost -= CostOf(*replaced, limits);
    return IsWithinBounds(cost, limits);
}

bool LevelRoom::HasRoomFor(int srcId, int objects, std::int64_t cells, const EditObject* replaced) {
    LevelCost added{.objects = objects, .cells = cells};
    LevelLimits::OfTheGame().CountKind(added, srcId, objects);
    return HasRoomFor(added, replaced);
}

bool LevelRoom::HasRoomFor(const List<Ptr<EditObject>>& objects) {
    return HasRoomFor(CostOfCopies(objects, LevelLimits::OfTheGame()));
}

bool LevelRoom::HasRoomForText(const EditObject& object, std::string_view member, std::string_view was,
                               std::string_view becomes) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    const engine::TypeInfo* record = limits.RecordTypeOf(object.GetSrcId());
    const engine::FieldInfo* field = record ? record->FindField(member) : nullptr;
    const auto costOf = [&](std::string_view text) {
        LevelCost cost = field ? limits.CostOfText(*field, text) : LevelCost{.textBytes = std::ssize(text)};
        cost.storedBytes = LevelLimits::StoredBytesOfAText(text);
        return cost;
    };
    LevelCost growth = costOf(becomes);
    growth -= costOf(was);
    if (growth.textBytes <= 0 && growth.storedBytes <= 0 && growth.pieceCells <= 0) return true;
    const LevelCost now = CostOf(object, limits);
    if (now.textBytes + growth.textBytes > LevelLimits::kTextBytesOfAnObject) {
        PromptText::ShowWithKey("edit_level_full", PromptTextPosition::Up);
        return false;
    }
    return HasRoomFor(growth);
}

bool LevelRoom::Holds() {
    const LevelLimits limits = LevelLimits::OfTheGame();
    return IsWithinBounds(CostOfTheLevelAndItsKinds(limits), limits);
}

std::optional<LevelCost> LevelRoom::CostOfGroup(const BlockRecords& members) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    std::optional<LevelCost> cost = GroupCost(members, limits);
    if (cost && limits.Excess(*cost)) return std::nullopt;
    return cost;
}

bool LevelRoom::HasRoomForGroup(const BlockRecords& members) {
    const std::optional<LevelCost> cost = GroupCost(members, LevelLimits::OfTheGame());
    if (!cost) {
        PromptText::ShowWithKey("edit_level_full", PromptTextPosition::Up);
        return false;
    }
    return HasRoomFor(*cost);
}

bool LevelRoom::TakesAnotherOf(int srcId) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    LevelCost one;
    limits.CountKind(one, srcId);
    one += CostOfTheLevelAndItsKinds(limits);
    return !limits.KindBeyondItsCount(one);
}

int LevelRoom::ObjectsMadeWith(ObjectType kind) { return LevelLimits::ObjectsMadeWith(kind); }

std::int64_t LevelRoom::CellsOf(Vec3 size) {
    return static_cast<std::int64_t>(std::ceil(std::max(size.x, 1.0f)) * std::ceil(std::max(size.y, 1.0f)));
}

} // namespace Script
