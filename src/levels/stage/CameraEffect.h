#pragma once

#include "core/Prelude.h"
#include "engine/render/ImageEffect.h"

namespace Script {

/// Greys the camera's picture and lets it shimmer. Without a shader it leaves it as it is.
class CameraEffect : public engine::ImageEffect {
public:
    Ptr<engine::Shader> curShader;
    Ptr<engine::Texture> noise;
    float grayScaleAmount = 1;
    float DistortTimeFactor = 0.15f;

    static void Describe(engine::Type<CameraEffect>& type);

    void Apply(engine::CameraImage& image) override;

protected:
    void OnFrame() override { grayScaleAmount = engine::Clamp01(grayScaleAmount); }
    void OnDisabled() override { _curMaterial = nullptr; }

private:
    Ptr<engine::Material> _curMaterial;
};

} // namespace Script
