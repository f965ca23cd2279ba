#include "engine/physics/ColliderIndex.h"

#include <box2d/b2_dynamic_tree.h>

#include <bit>

namespace engine {

struct ColliderIndex::Tree : b2DynamicTree {
    /// Of its proxies.
    int count = 0;
};

namespace {

constexpr int kLayerCount = std::numeric_limits<LayerMask>::digits;
constexpr int kSelectiveTree = kLayerCount;

b2AABB ToTreeBox(const Bounds& box) {
    // The tree compares perimeters, which must stay finite whatever size a level gives an object.
    const auto limited = [](float value) { return std::isnan(value) ? 0 : Clamp(value, -1e9f, 1e9f); };
    const Vec3 min = box.Min(), max = box.Max();
    return {{limited(min.x), limited(min.y)}, {limited(max.x), limited(max.y)}};
}

bool Meets(const ColliderIndex::Entry& a, const ColliderIndex::Entry& b) {
    return (a.meets >> b.layer & 1) != 0;
}

} // namespace

ColliderIndex::ColliderIndex() : _trees(std::make_unique<Tree[]>(kLayerCount + 1)) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider, Ref<Body> body) {
    // Its own slot if it is still free, as it most often is when a replay switches a stage's colliders off
    // and on together; else the lowest, so that colliders made together keep their entries together.
    const int last = collider._lastSlot;
    std::optional<std::uint32_t> slot;
    if (IsFree(last)) {
        _free.Take(last);
        slot = last;
    } else {
        slot = _free.TakeLowest();
    }
    if (!slot) {
        slot = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
        _stale.reserve(_entries.capacity());
        _due.reserve(_entries.capacity());
    }
    collider._slot = static_cast<int>(*slot);
    _entries[collider._slot].collider = &collider;
    Bind(collider._slot, body && body->IsActiveAndEnabled() ? std::move(body) : nullptr);
    Invalidate(collider._slot, false);
}

void ColliderIndex::Remove(Collider& collider) {
    const int slot = std::exchange(collider._slot, -1);
    collider._lastSlot = slot;
    Bind(slot, nullptr);
    // The proxy stays where it is for the next collider of the slot, most often this one come back: a
    // stage's colliders are switched off and on together as a level is played again.
    _entries[slot].collider = nullptr;
    _free.Free(slot);
}

void ColliderIndex::Release(int slot) {
    Entry& entry = _entries[slot];
    if (!IsFree(slot) || entry.proxy < 0) return;
    _trees[entry.tree].DestroyProxy(std::exchange(entry.proxy, -1));
    --_trees[entry.tree].count;
}

void ColliderIndex::Invalidate(int slot, bool rebind) {
    Entry& entry = _entries[slot];
    entry.isUnbound |= rebind;
    if (!std::exchange(entry.isStale, true)) _stale.push_back(slot);
}

void ColliderIndex::Refresh() {
    for (const int slot : _stale) {
        Entry& entry = _entries[slot];
        entry.isStale = false;
        if (!entry.collider) continue;

        if (std::exchange(entry.isUnbound, false)) {
            const Ref<Body> body = entry.collider->AttachedBody();
            Bind(slot, body && body->IsActiveAndEnabled() ? body : nullptr);
        }
        entry.shape = entry.collider->WorldShape();
        entry.layer = entry.collider->Owner()->Layer();
        entry.meets = entry.collider->IsTrigger() ? entry.collider->Meets() : Layers::kAll;
        if (entry.IsSelective()) _sought |= entry.meets;
        Place(entry, slot);
        entry.isDisturbed = true;
        MarkDue(slot);
    }
    _stale.clear();
}

void ColliderIndex::Place(Entry& entry, int slot) {
    const int tree = entry.IsSelective() ? kSelectiveTree : entry.layer;
    const b2AABB box = ToTreeBox(entry.shape.Box());
    if (entry.proxy >= 0 && entry.tree != tree) {
        _trees[entry.tree].DestroyProxy(std::exchange(entry.proxy, -1));
        --_trees[entry.tree].count;
    }
    if (entry.proxy >= 0) {
        _trees[tree].MoveProxy(entry.proxy, box, {0, 0});
        return;
    }
    entry.proxy = _trees[tree].CreateProxy(box, reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)));
    entry.tree = tree;
    ++_trees[tree].count;
}

void ColliderIndex::Bind(int slot, Ref<Body> body) {
    const Ref<Body> old = std::exchange(_entries[slot].body, body);
    if (old == body) return;
    if (old) old->_slots.Remove(slot);
    if (body) body->_slots.push_back(slot);
}

bool ColliderIndex::CanMeet(const Entry& a, const Entry& b) {
    return a.body.Get() != b.body.Get() && Meets(a, b) && Meets(b, a) && a.shape.SharesDepthWith(b.shape) &&
           !(a.collider->_ignored && a.collider->_ignored->Contains(b.collider));
}

void ColliderIndex::Query(const Bounds& box, LayerMask layers, bool selective, void* context,
                          void (*visit)(void*, int)) const {
    struct Visitor {
        const Tree& tree;
        void* context;
        void (*visit)(void*, int);

        const std::vector<Entry>& entries;

        bool QueryCallback(int proxy) const {
            const auto slot = static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy)));
            if (entries[slot].collider) visit(context, slot);
            return true;
        }
    };
    // The tree pads its boxes, but not by much once their content has drifted to the edge.
    constexpr float kMargin = 0.02f;
    const b2AABB padded = ToTreeBox({box.center, box.extents + kMargin});
    const auto search = [&](int at) {
        if (const Tree& tree = _trees[at]; tree.count > 0) {
            Visitor visitor{tree, context, visit, _entries};
            tree.Query(&visitor, padded);
        }
    };
    for (LayerMask rest = layers; rest; rest &= rest - 1) search(std::countr_zero(rest));
    if (selective) search(kSelectiveTree);
}

void ColliderIndex::MarkDue(int slot) {
    if (!std::exchange(_entries[slot].isDue, true)) _due.push_back(slot);
}

void ColliderIndex::ClearDue() {
    for (const int slot : _due) _entries[slot].isDue = _entries[slot].isDisturbed = false;
    _due.clear();
}

} // namespace engine
