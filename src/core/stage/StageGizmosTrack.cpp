#include "core/stage/StageGizmosTrack.h"

#include "core/objects/CoreObject.h"
#include "core/stage/Stage.h"
#include "engine/render/Immediate.h"
#include "engine/render/Material.h"

namespace ZemCore {

void TrackRenderer::OnCreated() { _material = Make<engine::Material>(CurrentStageConfig().LineShader); }

void TrackRenderer::OnStep() {
    if (!_trackObject || _trackObject->IsDestroyed()) return;
    if (_trackList.empty()) Clear();
    const Vec3 position = _trackObject->GetPosition();
    const Vec3 point(position.x, position.y - 0.5f, -5);
    if (point != _trackList.back()) _trackList.push_back(point);
}

void TrackRenderer::OnAfterCamera(engine::Camera& camera) {
    if (_trackList.Count() < 3) return;
    engine::Immediate lines(camera, _material);
    for (int i = 1; i + 1 < _trackList.Count(); ++i)
        lines.Line(_trackList[i], _trackList[i + 1], {0, 1, 0, 1});
}

void StageGizmosTrack::AddGizmosRenderer(Ref<SceneObject> object) {
    StageGizmosBase::AddGizmosRenderer(object);
    _trackRenderer = object->AddComponent<TrackRenderer>();
}

} // namespace ZemCore
