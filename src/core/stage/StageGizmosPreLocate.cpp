/*
 * Turns a list of cell markers into one coloured mesh of unit squares, which is rebuilt whole on
 * each call. The gizmo passes its markers on to the renderer component that it put on its object.
 */
#include "core/stage/StageGizmosPreLocate.h"

#include "core/stage/Stage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace ZemCore {

void PreLocateRenderer::OnCreated() {
    _meshRenderer = Owner()->AddComponent<engine::MeshRenderer>();
    _meshRenderer->SetOwnMaterial(Make<engine::Material>(CurrentStageConfig().FillShader));
    // Gives the renderer an empty mesh from the start.
    Clear();
}

void PreLocateRenderer::DrawLocation(const List<LocationRenderData>& markers) {
    const auto mesh = Make<engine::Mesh>();
    for (const LocationRenderData& marker : markers) {
        // The indices go in before the marker's own four vertices, so the vertex count is still
        // its base: the second marker gets 4, 5, 6, 6, 7, 4.
        for (const int corner : {0, 1, 2, 2, 3, 0})
            mesh->triangles.push_back(mesh->vertices.Count() + corner);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            mesh->vertices.emplace_back(marker.Point + corner, 0);
            mesh->colors.push_back(marker.RenderColor);
        }
    }
    _meshRenderer->SetMesh(mesh);
}

void StageGizmosPreLocate::AddGizmosRenderer(Ref<SceneObject> object) {
    StageGizmosBase::AddGizmosRenderer(object);
    _renderer = object->AddComponent<PreLocateRenderer>();
}

void StageGizmosPreLocate::DrawLocation(const List<LocationRenderData>& markers) {
    if (_renderer) _renderer->DrawLocation(markers);
}

} // namespace ZemCore
