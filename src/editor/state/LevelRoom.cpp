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

struct Cost {
    std::int64_t objects = 0;
    std::int64_t cells = 0;

    Cost& operator+=(const Cost& other) {
        objects += other.objects;
        cells += other.cells;
        return *this;
    }
    Cost& operator-=(const Cost& other) {
        objects -= other.objects;
        cells -= other.cells;
        return *this;
    }

    /// A group counts as one object beside its members, and covers only their cells. An object that is not
    /// placed yet covers the box of its size.
    void Add(const EditObject& object) {
        ++objects;
        // This runs over every object of the level at each check, so only a group's source is cast.
        const auto* group =
            object.GetSrcId() == GroupBlockData::kSrcId ? dynamic_cast<const GroupBlock*>(&object) : nullptr;
        if (group)
            for (const Ptr<EditObject>& member : group->Members()) Add(*member);
        else if (object.IsLocated())
            cells += std::max<std::int64_t>(object.GetLocation().Count(), 1);
        else
            cells += LevelRoom::CellsOf(object.GetSize());
    }
};

/// A copy of the first portal of a pair is given a partner of its own once it is placed.
Cost CostOfCopies(const List<Ptr<EditObject>>& objects) {
    Cost cost;
    for (const Ptr<EditObject>& object : objects) {
        cost.Add(*object);
        if (const auto portal = object.As<Portal>(); portal && portal->Pairing().PairFlag != PortalPair::B)
            cost.Add(*object);
    }
    return cost;
}

Cost CostOf(const EditObject& object) {
    Cost cost;
    cost.Add(object);
    return cost;
}

/// Kept object by object, and worked out again only for those whose places have changed: a level at its
/// bounds holds a hundred thousand objects, and each placing asks.
Cost CostOfTheLevel() {
    static struct {
        const ObjectManager* objects = nullptr;
        std::unordered_map<int, Cost> each;
        Cost total;
    } counted;
    const ObjectManager* objects = ObjectManager::GetInstance();
    CoreObject::ChangedPlaces& changes = CoreObject::PlacesChanged();
    if (changes.all || counted.objects != objects) {
        counted.objects = objects;
        counted.each.clear();
        counted.total = {};
        for (const Ptr<EditObject>& object : objects->GetEditObjects())
            counted.total += counted.each[object->GetId()] = CostOf(*object);
    } else {
        // A group's members are noted as they move with it, and counted with it when it is noted itself.
        for (const int id : changes.ids) {
            if (const auto found = counted.each.find(id); found != counted.each.end()) {
                counted.total -= found->second;
                counted.each.erase(found);
            }
            if (const Ptr<EditObject> object = objects->FindObjectById(id))
                counted.total += counted.each[id] = CostOf(*object);
        }
    }
    changes.ids.clear();
    changes.all = false;
    return counted.total;
}

bool IsWithinBounds(const Cost& cost) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    if (cost.objects <= limits.Objects() && cost.cells <= limits.Cells()) return true;
    PromptText::ShowWithKey("edit_level_full", PromptTextPosition::Up);
    return false;
}

} // namespace

bool LevelRoom::HasRoomFor(int objects, std::int64_t cells, const EditObject* replaced) {
    Cost cost = CostOfTheLevel();
    cost.objects += objects;
    cost.cells += cells;
    if (replaced) {
        Cost freed;
        freed.Add(*replaced);
        cost.objects -= freed.objects;
        cost.cells -= freed.cells;
    }
    return IsWithinBounds(cost);
}

bool LevelRoom::HasRoomFor(const List<Ptr<EditObject>>& objects) {
    const Cost copies = CostOfCopies(objects);
    return HasRoomFor(static_cast<int>(copies.objects), copies.cells);
}

bool LevelRoom::Holds() { return IsWithinBounds(CostOfTheLevel()); }

int LevelRoom::ObjectsMadeWith(ObjectType kind) {
    return kind == ObjectType::Portal || kind == ObjectType::PortalWithKey ? 2 : 1;
}

std::int64_t LevelRoom::CellsOf(Vec3 size) {
    return static_cast<std::int64_t>(std::ceil(std::max(size.x, 1.0f)) * std::ceil(std::max(size.y, 1.0f)));
}

} // namespace Script
