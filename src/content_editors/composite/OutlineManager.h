#pragma once

#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Script {

/// Draws a line around the shapes of some renderers, over the picture of the camera on its object.
class OutlineManager : public engine::ImageEffect {
public:
    /// In thousandths of the picture.
    float thickness = 4;
    Color lineColor{1, 0.76f, 0.28f, 1};
    List<Ref<engine::Renderer>> targets;

    /// The camera must have its target by now.
    void Init();
    void Apply(engine::CameraImage& image) override;

private:
    void DrawSilhouettes();

    Ref<engine::Camera> _targetCamera, _outlineCamera;
    Ptr<engine::Material> _effect;
};

} // namespace Script
