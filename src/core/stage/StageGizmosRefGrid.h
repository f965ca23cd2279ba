#pragma once

#include "core/stage/RefGridRenderer.h"
#include "core/stage/StageGizmosBase.h"

namespace ZemCore {

/// The reference grid.
class StageGizmosRefGrid : public StageGizmosBase {
public:
    explicit StageGizmosRefGrid(Ptr<RefGridConfig> config) : _config(std::move(config)) {}

    std::string GetGizmosName() const override { return "RefGrid"; }
    void AddGizmosRenderer(Ref<SceneObject> object) override;

    void SetGroundVisible(bool visible) { _refGridRenderer->SetGroundVisible(visible); }
    /// While shown this way, the grid grows with every move of the camera.
    void SetRefGridVisible(bool visible);
    bool IsRefGridVisible() const { return _refGridRenderer->IsRefGridVisible(); }
    void UpdateGrid() { _refGridRenderer->RecalculateColumn(); }

private:
    Ptr<RefGridConfig> _config;
    Ref<RefGridRenderer> _refGridRenderer;
};

} // namespace ZemCore
