#include "core/stage/StageGizmosTrack.h"

#include "core/objects/CoreObject.h"
#include "core/stage/Stage.h"
#include "engine/render/Immediate.h"
#include "engine/render/Material.h"

namespace ZemCore {
namespace {

constexpr float kDotSpacing = 0.5f, kDotRadius = 0.06f;
/// The water colour, for what helps the builder, kept faint behind the level.
constexpr Color kDotColor = Color::FromBytes(0x3F, 0xD9, 0xC4, 140);

} // namespace

void TrackRenderer::OnCreated() { _material = Make<engine::Material>(CurrentStageConfig().LineShader); }

void TrackRenderer::OnStep() {
    if (!_trackObject || _trackObject->IsDestroyed()) return;
    if (_trackList.empty()) Clear();
    const Vec3 position = _trackObject->GetPosition();
    const Vec3 point(position.x, position.y - 0.5f, -5);
    if (point != _trackList.back()) _trackList.push_back(point);
}

void TrackRenderer::OnAfterCamera(engine::Camera& camera) {
    // Nothing trails the runner while it runs, nor while it falls after a death; back in the editor its path
    // shows as a row of soft dots.
    if (!_pathShown || _trackObject || _trackList.Count() < 3) return;
    engine::Immediate dots(camera, _material);
    float untilNext = 0;
    for (int i = 1; i + 1 < _trackList.Count(); ++i) {
        const Vec3 from = _trackList[i], to = _trackList[i + 1];
        const float length = glm::distance(Vec2(from), Vec2(to));
        for (float along = untilNext; along < length; along += kDotSpacing) {
            const Vec3 centre = engine::Lerp(from, to, along / length);
            dots.Quad({centre + Vec3(-kDotRadius, -kDotRadius, 0), centre + Vec3(kDotRadius, -kDotRadius, 0),
                       centre + Vec3(kDotRadius, kDotRadius, 0), centre + Vec3(-kDotRadius, kDotRadius, 0)},
                      kDotColor);
        }
        untilNext = length > 0 ? std::fmod(untilNext - length, kDotSpacing) : untilNext;
        if (untilNext < 0) untilNext += kDotSpacing;
    }
}

void StageGizmosTrack::AddGizmosRenderer(Ref<SceneObject> object) {
    StageGizmosBase::AddGizmosRenderer(object);
    _trackRenderer = object->AddComponent<TrackRenderer>();
}

} // namespace ZemCore
