#include "engine/physics/ColliderIndex.h"

#include <box2d/b2_dynamic_tree.h>

namespace engine {

struct ColliderIndex::Tree : b2DynamicTree {};

namespace {

b2AABB ToTreeBox(const Bounds& box) {
    // The tree compares perimeters, which must stay finite whatever size a level gives an object.
    const auto limited = [](float value) { return std::isnan(value) ? 0 : Clamp(value, -1e9f, 1e9f); };
    const Vec3 min = box.Min(), max = box.Max();
    return {{limited(min.x), limited(min.y)}, {limited(max.x), limited(max.y)}};
}

} // namespace

ColliderIndex::ColliderIndex() : _tree(std::make_unique<Tree>()) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    if (_free.empty()) {
        _free.push_back(static_cast<int>(_entries.size()));
        _entries.emplace_back();
        _stale.reserve(_entries.capacity());
        _due.reserve(_entries.capacity());
    }
    collider._slot = _free.back();
    _free.pop_back();
    _entries[collider._slot].collider = &collider;
    Invalidate(collider._slot, true);
}

void ColliderIndex::Remove(Collider& collider) {
    const int slot = std::exchange(collider._slot, -1);
    Entry& entry = _entries[slot];
    Bind(slot, nullptr);
    if (entry.proxy >= 0) _tree->DestroyProxy(std::exchange(entry.proxy, -1));
    entry.collider = nullptr;
    _free.push_back(slot);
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
        const b2AABB box = ToTreeBox(entry.shape.Box());
        if (entry.proxy < 0)
            entry.proxy = _tree->CreateProxy(box, reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)));
        else
            _tree->MoveProxy(entry.proxy, box, {0, 0});
        entry.isDisturbed = true;
        MarkDue(slot);
    }
    _stale.clear();
}

void ColliderIndex::Bind(int slot, Ref<Body> body) {
    const Ref<Body> old = std::exchange(_entries[slot].body, body);
    if (old == body) return;
    if (old) old->_slots.Remove(slot);
    if (body) body->_slots.push_back(slot);
}

bool ColliderIndex::CanMeet(const Entry& a, const Entry& b) {
    return a.body.Get() != b.body.Get() && a.shape.SharesDepthWith(b.shape) &&
           !(a.collider->_ignored && a.collider->_ignored->Contains(b.collider));
}

void ColliderIndex::Query(const Bounds& box, void* context, void (*visit)(void*, int)) const {
    struct Visitor {
        const Tree& tree;
        void* context;
        void (*visit)(void*, int);

        bool QueryCallback(int proxy) const {
            visit(context, static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy))));
            return true;
        }
    } visitor{*_tree, context, visit};
    // The tree pads its boxes, but not by much once their content has drifted to the edge.
    constexpr float kMargin = 0.02f;
    _tree->Query(&visitor, ToTreeBox({box.center, box.extents + kMargin}));
}

void ColliderIndex::MarkDue(int slot) {
    if (!std::exchange(_entries[slot].isDue, true)) _due.push_back(slot);
}

void ColliderIndex::ClearDue() {
    for (const int slot : _due) _entries[slot].isDue = _entries[slot].isDisturbed = false;
    _due.clear();
}

} // namespace engine
