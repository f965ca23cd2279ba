/*
 * Puts the grid renderer on the gizmo's object and, while the grid is shown, recalculates its
 * columns whenever the camera moves or the stage's column count is set.
 */
#include "core/stage/StageGizmosRefGrid.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"

namespace ZemCore {

void StageGizmosRefGrid::AddGizmosRenderer(Ref<SceneObject> object) {
    StageGizmosBase::AddGizmosRenderer(object);
    _refGridRenderer = object->AddComponent<RefGridRenderer>();
    _refGridRenderer->Init(_config);
}

void StageGizmosRefGrid::SetRefGridVisible(bool visible) {
    _refGridRenderer->SetRefGridVisible(visible);
    // Removed before it is added, so showing the grid twice still leaves one registration on each
    // event.
    const Action<> update(this, &StageGizmosRefGrid::UpdateGrid);
    for (Event<>* event :
         {&GameApplication::Current().AppCamera()->CameraMoveEvent, &_stage->ViewRightEdgeChangedEvent}) {
        *event -= update;
        if (visible) *event += update;
    }
}

} // namespace ZemCore
