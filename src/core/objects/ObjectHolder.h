#pragma once

#include "core/application/GameApplicationManager.h"
#include "core/objects/CoreObject.h"

#include <unordered_map>

namespace ZemCore {

/// Knows the placed objects by id, and which of them holds each layer of each cell. The first to take a slot
/// keeps it. Cell queries cost the same however many objects there are.
class ObjectHolder : public GameApplicationManager {
public:
    using Objects = List<Ptr<CoreObject>>;
    struct Slot {
        int layer = 0;
        Ptr<CoreObject> object;
    };

    explicit ObjectHolder(GameApplication* application) : GameApplicationManager(application) {}

    /// Also puts the object on the stage. False if its id is taken. Destroying an object takes it out again.
    bool AddObject(Ptr<CoreObject> object);
    /// Frees its slots and forgets it, if it is the object held under its id; a destroyed object calls it.
    bool RemoveFromList(Ptr<CoreObject> object);
    /// Also destroys the object.
    bool RemoveObject(Ptr<CoreObject> object);
    void DestroyAll();
    /// Lets go of everything without destroying it, at the end of the run.
    void ForgetAll();

    template <class T, class Data, class... Args>
    Ptr<T> CreateObject(Ptr<Data> data, Args&&... args) {
        const Ptr<T> object = Make<T>(data, std::forward<Args>(args)...);
        AddObject(object);
        return object;
    }
    template <class T, class Data>
    Ptr<T> CreateObjectAtRefGrid(Ptr<Data> data, Vec2 cell) {
        data->Position = CenterOf(cell);
        return CreateObject<T>(data);
    }
    template <class T, class Data>
    Ptr<T> CreateObjectAtScreenPoint(Ptr<Data> data, Vec2 screenPoint) {
        data->Position = StagePointAt(screenPoint);
        return CreateObject<T>(data);
    }

    /// Once all of a level's objects exist, the grid takes this many of them a frame.
    static constexpr std::size_t LocatedPerFrame = 20'000;

    /// Locates the object and gives it the free slots of its cells.
    void AddGridLocation(Ptr<CoreObject> object);
    /// The same for every object that it knows, in order of registration, `LocatedPerFrame` of them a
    /// frame, at the end of each.
    Task UpdateAllLocation();
    /// Frees the slots that the object holds in the cells where it was last located.
    void RemoveGridLocation(Ptr<CoreObject> object);
    /// Frees these slots whoever holds them.
    void RemoveGridLocation(const List<Vec2>& cells, int layer);
    /// Follows a move that has been made.
    void UpdateLocation(Ptr<CoreObject> object);
    /// Moves an object whose old slots have been freed.
    void UpdateLocation(Ptr<CoreObject> object, Vec3 position);

    /// A live view of the taken slots, in the order they were taken.
    std::span<const Slot> GetObjectAtRefGrid(Vec2 cell) const;
    std::span<const Slot> GetObjectAtRefGrid(int column, int row) const {
        return GetObjectAtRefGrid(Vec2(column, row));
    }
    Ptr<CoreObject> GetObjectAtRefGrid(Vec2 cell, int layer) const;
    bool HasObjectAtRefGrid(Vec2 cell, int layer, const Objects& except = {}) const;

    /// Each object once, in the order met.
    Objects GetCoverObjects(const List<Vec2>& cells, int layer) const;
    Objects GetCoverObjects(Vec2 center, Vec2 size, int layer) const;
    Objects GetCoverObjects(Ptr<CoreObject> object) const;
    /// Those of every layer between two corner cells, column by column. Throws if one is no `T`.
    template <class T>
    List<Ptr<T>> GetObjectsInRange(Vec2 from, Vec2 to) const {
        List<Ptr<T>> found;
        for (const Ptr<CoreObject>& object : ObjectsInRange(from, to)) found.push_back(object.Cast<T>());
        return found;
    }
    template <class T>
    List<Ptr<T>> GetObjectsInRangeByScreenPoint(Vec2 from, Vec2 to) const {
        return GetObjectsInRange<T>(CellAt(from), CellAt(to));
    }

    /// The first whose centre is nearer than `epsilon`. These three scan every object.
    Ptr<CoreObject> GetObjectAtPoint(Vec2 point, float epsilon) const;
    bool HasObjectAtPoint(Vec2 point, float epsilon) const {
        return GetObjectAtPoint(point, epsilon) != nullptr;
    }
    bool HasObjectAtScreenPoint(Vec2 screenPoint) const;

    /// A live view, in order of registration.
    auto GetAllObjects() const { return _objectsList.Values(); }
    /// The same, as a list of its own.
    Objects CopyOfAll() const;
    /// One entry for each taken slot.
    Objects GetAllGridObjects() const;
    /// How many objects hold a slot.
    int GetGridObjectCount() const;

private:
    /// Frees the slots if `holder` has them, or if it is null.
    void FreeSlots(const List<Vec2>& cells, int layer, const CoreObject* holder);
    Objects ObjectsInRange(Vec2 from, Vec2 to) const;
    Vec3 CenterOf(Vec2 cell) const;
    Vec3 StagePointAt(Vec2 screenPoint) const;
    Vec2 CellAt(Vec2 screenPoint) const;

    Map<int, Ptr<CoreObject>> _objectsList;
    /// Without an order, which no query needs: a full stage has a cell for each of its many blocks.
    std::unordered_map<std::uint64_t, std::vector<Slot>> _refGridLocation;
};

} // namespace ZemCore
