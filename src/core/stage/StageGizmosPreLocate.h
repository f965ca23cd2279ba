#pragma once

#include "core/stage/StageGizmosBase.h"

namespace engine {
class MeshRenderer;
}

namespace ZemCore {

/// The marker of one cell.
struct LocationRenderData {
    Vec2 Point{};
    Color RenderColor{0, 0, 1, 1};
};

/// Draws cell markers as one mesh.
class PreLocateRenderer : public engine::Component {
public:
    /// Replaces the markers.
    void DrawLocation(const List<LocationRenderData>& markers);
    void Clear() { DrawLocation({}); }

protected:
    void OnCreated() override;

private:
    Ref<engine::MeshRenderer> _meshRenderer;
};

/// Marks the cells of a placement that has not been made yet.
class StageGizmosPreLocate : public StageGizmosBase {
public:
    std::string GetGizmosName() const override { return "LocateArea"; }
    void AddGizmosRenderer(Ref<SceneObject> object) override;

    void DrawLocation(const List<LocationRenderData>& markers);
    /// The markers stay until the next `DrawLocation` or `Clear` all the same.
    void RemoveLocation(const List<Vec2>& /*cells*/) {}
    void Clear() { DrawLocation({}); }

private:
    Ref<PreLocateRenderer> _renderer;
};

} // namespace ZemCore
