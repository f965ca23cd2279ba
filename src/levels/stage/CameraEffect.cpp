/*
 * Runs the camera's picture through a material that is made on first use and refreshed with the
 * current settings at each call.
 */
#include "levels/stage/CameraEffect.h"

namespace Script {

void CameraEffect::Describe(engine::Type<CameraEffect>& type) {
    type.Field("curShader", &CameraEffect::curShader)
        .Field("noise", &CameraEffect::noise)
        .Field("grayScaleAmount", &CameraEffect::grayScaleAmount)
        .Field("DistortTimeFactor", &CameraEffect::DistortTimeFactor);
}

void CameraEffect::Apply(engine::CameraImage& image) {
    if (!curShader) return;
    // A shader assigned later takes effect only once OnDisabled has dropped this material.
    if (!_curMaterial) _curMaterial = Make<engine::Material>(curShader);
    _curMaterial->SetFloat("_LuminosityAmount", grayScaleAmount);
    _curMaterial->SetFloat("_DistortTimeFactor", DistortTimeFactor);
    _curMaterial->SetTexture("_NoiseTex", noise);
    image.Filter(_curMaterial);
}

} // namespace Script
