#pragma once

#include "core/stage/GizmoConfigs.h"
#include "core/stage/StageGizmosBase.h"

namespace engine {
class LineRenderer;
}

namespace ZemCore {

/// The upright line that runs across the stage while the editor plays the music.
class StageGizmosMusicProgressBar : public StageGizmosBase {
public:
    explicit StageGizmosMusicProgressBar(Ptr<MusicPlayProgressBarConfigData> config)
        : _config(std::move(config)) {}

    std::string GetGizmosName() const override { return "MusicProgressBar"; }
    void AddGizmosRenderer(Ref<SceneObject> object) override;

    /// Shows the line and moves it right every physics step. Each `Start` needs its own `Stop`.
    void Start(float height, float offsetX, float speed);
    void Stop();
    /// Hides the line without stopping it.
    void Clear() { _gizmosObject->SetActive(false); }
    void SetSpeed(float speed) { _speed = speed; }
    Vec3 GetPosition() const { return _gizmosObject->LocalPosition(); }
    void SetPosition(Vec3 position) { _gizmosObject->SetLocalPosition(position); }

private:
    void UpdatePos(float step) { SetPosition(GetPosition() + Vec3(_speed * step, 0, 0)); }

    Ptr<MusicPlayProgressBarConfigData> _config;
    Ref<engine::LineRenderer> _lineRenderer;
    float _speed = 0;
};

} // namespace ZemCore
