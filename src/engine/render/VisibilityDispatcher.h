#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Collects what the cameras see in a frame, and tells the objects for which that has changed.
class VisibilityDispatcher {
public:
    void MarkSeen(Renderer& renderer);
    void Deliver();

private:
    static void Tell(const Ref<Renderer>& renderer, void (Component::*hook)());

    std::vector<Ref<Renderer>> _seen;
    std::vector<Ref<Renderer>> _visible;
};

} // namespace engine
