/*
 * Renders the targets as flat white shapes into a second picture, then lays a coloured rim around
 * them over the target camera's image. Init sets up the extra camera and the shader. After that
 * DrawSilhouettes runs before the target camera culls, and Apply uses the picture that it left.
 */
#include "content_editors/composite/OutlineManager.h"

#include "content_editors/PreviewCamera.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "physics/PhysicsNames.h"

namespace Script {

namespace {

constexpr auto kLayer = PhysicsLayer::Outline;

// Twelve samples, 0.5236 radians or 30 degrees apart, make a full ring around the pixel. The
// colour shows where the ring meets a shape and the pixel itself lies outside it.
constexpr const char* kOutline = R"(uniform float reach, red, green, blue;
vec4 Shade() {
    float around = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5236;
        around = max(around, texture(image, uv + vec2(cos(angle), sin(angle)) * reach).a);
    }
    return vec4(red, green, blue, 1.0) * (around * (1.0 - texture(image, uv).a));
})";

} // namespace

void OutlineManager::Init() {
    _targetCamera = Owner()->GetComponent<engine::Camera>();
    _targetCamera->beforeCull += {this, &OutlineManager::DrawSilhouettes};
    _outlineCamera = AddPlainCamera("OutlineCamera", Owner(), Owner()->Position(),
                                    Make<engine::RenderTarget>(_targetCamera->PixelSize()),
                                    engine::Layers::Mask({kLayer}));
    _outlineCamera->clearColor = Color::Black().WithAlpha(0);
    // Disabled, it draws only when DrawSilhouettes calls Render.
    _outlineCamera->SetEnabled(false);
    _effect = Make<engine::Material>(Make<engine::Shader>());
    _effect->shader->source = {kOutline};
}

void OutlineManager::DrawSilhouettes() {
    std::erase_if(targets, [](const Ref<engine::Renderer>& target) { return !target; });
    if (targets.empty()) return;
    // For this one picture they are opaque, and alone on their layer.
    List<std::pair<int, std::optional<Color>>> looks;
    for (const Ref<engine::Renderer>& target : targets) {
        looks.emplace_back(target->Owner()->Layer(), std::exchange(target->colorOverride, Color::White()));
        target->Owner()->SetLayer(engine::Layers::Named(kLayer));
    }
    _outlineCamera->size = _targetCamera->size;
    _outlineCamera->Render();
    // Goes backwards, so that two targets on one object end on its first recorded layer: 5 is
    // noted, then kLayer, and 5 is put back last.
    for (int i = targets.Count() - 1; i >= 0; --i) {
        targets[i]->Owner()->SetLayer(looks[i].first);
        targets[i]->colorOverride = looks[i].second;
    }
}

void OutlineManager::Apply(engine::CameraImage& image) {
    // Without targets DrawSilhouettes renders nothing, so the outline picture could still hold the
    // shapes of an earlier frame.
    if (targets.empty()) return;
    _effect->floats = {
        {"reach", thickness / 1000}, {"red", lineColor.r}, {"green", lineColor.g}, {"blue", lineColor.b}};
    image.Cover(_outlineCamera->target, _effect);
}

} // namespace Script
