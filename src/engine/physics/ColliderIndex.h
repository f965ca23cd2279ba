#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

#include <memory>

namespace engine {

/// The enabled colliders, by place. A change only marks its entry, so what stands still costs nothing.
class ColliderIndex {
public:
    struct Entry {
        /// Null in a free slot.
        Collider* collider = nullptr;
        Ref<Body> body;
        Shape shape;
        int proxy = -1;
        bool isStale = false;
        bool isUnbound = false;
        /// Its contacts are to be looked at after this step, and if it is disturbed, its neighbours woken.
        bool isDue = false;
        bool isDisturbed = false;

        bool IsDynamic() const { return body && !body->IsKinematic(); }
    };

    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(int slot, bool rebind);
    /// Brings the marked entries up to date. Comes before any reading.
    void Refresh();

    Entry& operator[](int slot) { return _entries[slot]; }
    const Shape& ShapeOf(const Collider& collider) const { return _entries[collider._slot].shape; }
    /// False for parts of one body, colliders in different depths and pairs that ignore each other.
    static bool CanMeet(const Entry& a, const Entry& b);

    /// Calls `visit(slot)` for at least every entry that reaches into the box. It must change no collider.
    template <class Visit>
    void Near(const Bounds& box, Visit visit) const {
        Query(box, &visit, [](void* context, int slot) { (*static_cast<Visit*>(context))(slot); });
    }

    void MarkDue(int slot);
    std::span<const int> Due() const { return _due; }
    void ClearDue();

private:
    struct Tree;

    void Query(const Bounds& box, void* context, void (*visit)(void*, int)) const;
    void Bind(int slot, Ref<Body> body);

    std::unique_ptr<Tree> _tree;
    std::vector<Entry> _entries;
    std::vector<int> _free;
    std::vector<int> _stale;
    std::vector<int> _due;
};

} // namespace engine
