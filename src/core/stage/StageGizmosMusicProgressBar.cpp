/*
 * Draws a two-point upright line and slides its object right on each physics tick.
 * AddGizmosRenderer must run before Start, which writes to the renderer made there, and UpdatePos
 * does the moving from Timer's fixed list.
 */
#include "core/stage/StageGizmosMusicProgressBar.h"

#include "core/stage/Stage.h"
#include "core/timers/Timer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace ZemCore {

void StageGizmosMusicProgressBar::AddGizmosRenderer(Ref<SceneObject> object) {
    StageGizmosBase::AddGizmosRenderer(object);
    _lineRenderer = object->AddComponent<engine::LineRenderer>();
    _lineRenderer->SetOwnMaterial(Make<engine::Material>(_stage->GetStageConfig()->LineShader));
    _lineRenderer->startColor = _lineRenderer->endColor = _config->LineColor;
    _lineRenderer->SetWidth(_config->Width);
    _lineRenderer->SetPointCount(2);
    // The points are relative to the gizmo's object, so moving that object carries the line along
    // without setting new points.
    _lineRenderer->SetWorldSpace(false);
}

void StageGizmosMusicProgressBar::Start(float height, float offsetX, float speed) {
    _gizmosObject->SetActive(true);
    _lineRenderer->SetPoints({Vec3(), Vec3(0, height, 0)});
    _speed = speed;
    // Only x starts afresh; y and z keep their values.
    SetPosition({offsetX, GetPosition().y, GetPosition().z});
    Timer::AddFixedUpdateEvent({this, &StageGizmosMusicProgressBar::UpdatePos});
}

void StageGizmosMusicProgressBar::Stop() {
    // The line stays visible where it halted until Clear hides it.
    Timer::RemoveFixedUpdateEvent({this, &StageGizmosMusicProgressBar::UpdatePos});
}

} // namespace ZemCore
