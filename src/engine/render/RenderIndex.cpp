/*
 * Keeps a Box2D tree of the flat boxes of renderers, so that a camera can find those in view.
 * Renderers that appear or move are only queued by Touch; Find measures the queue before it
 * searches, so several moves between two searches cost one measurement.
 */
#include "engine/render/RenderIndex.h"

#include "engine/base/Run.h"

#include <box2d/b2_dynamic_tree.h>

namespace engine {
namespace {

/// The tree cannot order boxes that are not finite.
b2Vec2 Tamed(Vec3 point) {
    // Infinity becomes 1e9, and a NaN becomes -1e9, since fmax passes over it.
    constexpr float kFar = 1e9f;
    return {std::fmin(std::fmax(point.x, -kFar), kFar), std::fmin(std::fmax(point.y, -kFar), kFar)};
}

b2AABB ToBox(const Bounds& bounds) { return {Tamed(bounds.Min()), Tamed(bounds.Max())}; }

template <class Visit>
struct Search {
    Visit visit;

    bool QueryCallback(int proxy) {
        visit(proxy);
        return true;
    }
};

} // namespace

RenderIndex::RenderIndex() : _tree(std::make_unique<b2DynamicTree>()) {}

// Defined here, where b2DynamicTree is complete, as unique_ptr needs in order to delete it.
RenderIndex::~RenderIndex() = default;

RenderIndex& RenderIndex::Get() { return RunState<RenderIndex>(); }

void RenderIndex::Touch(Renderer& renderer) {
    if (!std::exchange(renderer._queued, true)) _touched.push_back(&renderer);
}

void RenderIndex::Remove(Renderer& renderer) {
    if (renderer._proxy >= 0) _tree->DestroyProxy(std::exchange(renderer._proxy, -1));
}

void RenderIndex::Place(Renderer& renderer) {
    // Cleared before the early return; otherwise a renderer disabled while queued could not be
    // queued again.
    renderer._queued = false;
    if (!renderer.IsActiveAndEnabled()) return;
    renderer._indexedBounds = renderer.CullingBounds();
    if (renderer._proxy < 0)
        renderer._proxy = _tree->CreateProxy(ToBox(renderer._indexedBounds), &renderer);
    else
        _tree->MoveProxy(renderer._proxy, ToBox(renderer._indexedBounds), {0, 0});
}

std::vector<RenderIndex::Hit> RenderIndex::Find(const Bounds& view, LayerMask layers) {
    // By index, and cleared in place: the list keeps its memory, and may grow on the way.
    for (std::size_t i = 0; i < _touched.size(); ++i)
        if (const Ref<Renderer> renderer = _touched[i]) Place(*renderer);
    _touched.clear();

    std::vector<Hit> hits;
    const auto visit = [&](int proxy) {
        auto* renderer = static_cast<Renderer*>(_tree->GetUserData(proxy));
        // The tree's boxes are flat and padded, so the measured bounds are tested too.
        if ((layers >> renderer->Owner()->Layer() & 1) && view.Intersects(renderer->_indexedBounds))
            hits.push_back({renderer, renderer->_indexedBounds.center, renderer->_serial});
    };
    Search<decltype(visit)> search{visit};
    _tree->Query(&search, ToBox(view));
    return hits;
}

} // namespace engine
