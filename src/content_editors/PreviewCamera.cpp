/*
 * Derives extra cameras from the main one. A plain camera gets its own centre, target and layers;
 * a preview camera is such a plain one with a layer masked out and the main camera's bloom and sky
 * added to it.
 */
#include "content_editors/PreviewCamera.h"

#include "engine/render/Bloom.h"
#include "engine/render/Texture.h"
#include "physics/PhysicsNames.h"

namespace Script {

using engine::Camera;

Ref<Camera> AddPlainCamera(const char* name, Ref<SceneObject> parent, Vec2 center,
                           Ptr<engine::RenderTarget> target, engine::LayerMask layers) {
    const Camera& main = *Camera::Main();
    const auto camera = SceneObject::Create(name, parent)->AddComponent<Camera>();
    // Copied before the lines below, which then replace the position, depth, target and layers
    // that came with it.
    camera->CopyFrom(main);
    camera->Owner()->SetPosition({center, main.Owner()->Position().z});
    camera->depth = main.depth - 1;
    camera->target = std::move(target);
    camera->layerMask = layers;
    return camera;
}

Ref<Camera> AddPreviewCamera(Ref<SceneObject> parent, Vec2 center, Ptr<engine::RenderTarget> target,
                             engine::LayerMask layers) {
    const Ref<Camera> camera =
        AddPlainCamera("PreviewCamera", parent, center, std::move(target),
                       layers & ~engine::Layers::Mask({Script::PhysicsLayer::HiddenInPreview}));
    const SceneObject& main = *Camera::Main()->Owner();
    // Bloom is added only if the main camera's is enabled, and none of its settings are carried
    // over here; the sky's two colours are.
    if (const auto bloom = main.GetComponent<engine::Bloom>(); bloom && bloom->IsEnabled())
        camera->Owner()->AddComponent<engine::Bloom>();
    if (const auto sky = main.GetComponent<engine::Sky>()) {
        const auto copy = camera->Owner()->AddComponent<engine::Sky>();
        copy->top = sky->top;
        copy->bottom = sky->bottom;
    }
    return camera;
}

} // namespace Script
