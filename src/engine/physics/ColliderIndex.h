#pragma once

#include "engine/base/FreeSlots.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

#include <memory>

namespace engine {

/// The enabled colliders, by place. A change only marks its entry, so what stands still costs nothing.
///
/// Each layer has a tree of its own, and the triggers that meet only some layers share one more, so that a
/// collider looks only at what it can meet: a level of thousands of such triggers costs what overlaps them
/// on their layers, not what overlaps them.
class ColliderIndex {
public:
    struct Entry {
        /// Null in a free slot.
        Collider* collider = nullptr;
        Ref<Body> body;
        Shape shape;
        int proxy = -1;
        /// Which of the trees holds its proxy.
        int tree = -1;
        /// Its object's layer, and the layers that it meets.
        int layer = 0;
        LayerMask meets = Layers::kAll;
        bool isStale = false;
        bool isUnbound = false;
        /// Its contacts are to be looked at after this step, and if it is disturbed, its neighbours woken.
        bool isDue = false;
        bool isDisturbed = false;

        bool IsDynamic() const { return body && !body->IsKinematic(); }
        /// A trigger that meets only some layers.
        bool IsSelective() const { return meets != Layers::kAll; }
    };

    ColliderIndex();
    ~ColliderIndex();

    /// Takes the body that the collider has been found to belong to, or none.
    void Add(Collider& collider, Ref<Body> body);
    void Remove(Collider& collider);
    /// Takes the proxy out of a slot that its collider left for good, so that no query meets it where a
    /// stage that has gone stood.
    void Release(int slot);
    void Invalidate(int slot, bool rebind);
    /// Brings the marked entries up to date. Comes before any reading.
    void Refresh();

    Entry& operator[](int slot) { return _entries[slot]; }
    /// Whether no collider holds the slot.
    bool IsFree(int slot) const { return slot >= 0 && _free.IsFree(slot); }
    const Shape& ShapeOf(const Collider& collider) const { return _entries[collider._slot].shape; }
    /// False for parts of one body, colliders in different depths, pairs that ignore each other and a trigger
    /// with what is on a layer that it does not meet.
    static bool CanMeet(const Entry& a, const Entry& b);

    /// Calls `visit(slot)` for at least every entry on those layers that reaches into the box, and, unless
    /// told not to, for the triggers that meet only some layers, whatever their own. It must change no
    /// collider.
    template <class Visit>
    void Near(const Bounds& box, Visit visit, LayerMask layers = Layers::kAll, bool selective = true) const {
        Query(box, layers, selective, &visit,
              [](void* context, int slot) { (*static_cast<Visit*>(context))(slot); });
    }
    /// The same for at least every entry that the one in that slot can meet.
    template <class Visit>
    void NearMeetable(int slot, Visit visit) const {
        const Entry& entry = _entries[slot];
        Near(entry.shape.Box(), visit, entry.meets, (_sought >> entry.layer & 1) != 0);
    }

    void MarkDue(int slot);
    std::span<const int> Due() const { return _due; }
    void ClearDue();

private:
    struct Tree;

    void Query(const Bounds& box, LayerMask layers, bool selective, void* context,
               void (*visit)(void*, int)) const;
    void Bind(int slot, Ref<Body> body);
    /// Puts the entry's proxy into the tree that it belongs in, or moves it there.
    void Place(Entry& entry, int slot);

    /// One for each layer, then that of the selective triggers.
    std::unique_ptr<Tree[]> _trees;
    /// The layers that some selective trigger has met: only what is on them looks among those triggers.
    LayerMask _sought = 0;
    std::vector<Entry> _entries;
    FreeSlots _free;
    std::vector<int> _stale;
    std::vector<int> _due;
};

} // namespace engine
