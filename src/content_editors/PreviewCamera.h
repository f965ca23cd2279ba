#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"

namespace Script {

/// A copy of the main camera, without its effects, that looks at `center` and draws into the target.
Ref<engine::Camera> AddPlainCamera(const char* name, Ref<SceneObject> parent, Vec2 center,
                                   Ptr<engine::RenderTarget> target, engine::LayerMask layers);
/// One that shows the level as it looks in play, without the editor's handles.
Ref<engine::Camera> AddPreviewCamera(Ref<SceneObject> parent, Vec2 center, Ptr<engine::RenderTarget> target,
                                     engine::LayerMask layers = engine::Layers::kAll);

} // namespace Script
