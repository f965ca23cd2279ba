/*
 * Cameras mark renderers between deliveries, and Deliver compares them with the last delivery's
 * list to send the visibility hooks. The flag in each renderer keeps one seen by two cameras from
 * being listed twice.
 */
#include "engine/render/VisibilityDispatcher.h"

#include "engine/base/Log.h"

namespace engine {

void VisibilityDispatcher::MarkSeen(Renderer& renderer) {
    if (!std::exchange(renderer._seen, true)) _seen.push_back(&renderer);
}

void VisibilityDispatcher::Deliver() {
    for (const Ref<Renderer>& renderer : _visible) {
        if (!renderer || renderer->_seen) continue;
        renderer->_visible = false;
        Tell(renderer, &Component::OnBecameInvisible);
    }
    // Must follow the loop above, which needs the old list. The emptied vector keeps its storage
    // for the next marks.
    _visible.swap(_seen);
    _seen.clear();
    for (const Ref<Renderer>& renderer : _visible) {
        if (!renderer) continue;
        renderer->_seen = false;
        renderer->OnSeen();
        if (!std::exchange(renderer->_visible, true)) Tell(renderer, &Component::OnBecameVisible);
    }
}

void VisibilityDispatcher::Tell(const Ref<Renderer>& renderer, void (Component::*hook)()) {
    for (const Ref<Component>& component : renderer->Owner()->GetComponents<Component>())
        if (component) Guarded("a visibility hook", [&] { (*component.*hook)(); });
}

} // namespace engine
