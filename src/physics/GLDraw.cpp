/*
 * Draws coloured lines and a square in immediate mode, once per camera, with a material made when
 * the component is created. Hidden guides and empty lists return before any drawing starts.
 */
#include "physics/GLDraw.h"

#include "engine/render/Immediate.h"
#include "screens/SettingUserData.h"

namespace Script {

void GuideDrawing::OnCreated() {
    _material = Make<engine::Material>(engine::Shader::Find("Hidden/Internal-Colored"));
    _material->queue = 2500;
}

void GLDraw::OnAfterCamera(engine::Camera& camera) {
    if (!_isVisible || _glPoints.empty()) return;
    engine::Immediate lines(camera, _material, _target ? _target->LocalToWorld() : _worldMatrix);
    // Steps by pairs; a last point without a partner is left out, so 5 points give 2 lines.
    for (int index = 1; index < _glPoints.Count(); index += 2)
        lines.Line(_glPoints[index - 1], _glPoints[index], _color);
}

void GLDrawQuad::OnCreated() {
    GuideDrawing::OnCreated();
    _isVisible = SettingUserData::Load()->isSignToggleOn;
}

void GLDrawQuad::OnAfterCamera(engine::Camera& camera) {
    if (!_isVisible) return;
    engine::Immediate(camera, _material, Owner()->LocalToWorld())
        .Quad({{{-kSize, -kSize, 0}, {-kSize, kSize, 0}, {kSize, kSize, 0}, {kSize, -kSize, 0}}},
              {0, 1, 1, 1});
}

} // namespace Script
