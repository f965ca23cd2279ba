#pragma once

#include "engine/render/Renderer.h"

class b2DynamicTree;

namespace engine {

/// Finds the enabled renderers in a view, at a cost that does not grow with those outside it.
class RenderIndex {
public:
    struct Hit {
        Renderer* renderer;
        Vec3 center;
        std::uint32_t serial;
    };

    RenderIndex();
    ~RenderIndex();
    static RenderIndex& Get();

    std::uint32_t NextSerial() { return ++_serials; }
    /// Measures the renderer, and enters it if it is new, before the next search.
    void Touch(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::vector<Hit> Find(const Bounds& view, LayerMask layers);

private:
    void Place(Renderer& renderer);

    std::unique_ptr<b2DynamicTree> _tree;
    std::vector<Ref<Renderer>> _touched;
    std::uint32_t _serials = 0;
};

} // namespace engine
