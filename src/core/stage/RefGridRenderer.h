#pragma once

#include "core/stage/GizmoConfigs.h"

namespace engine {
class Material;
}

namespace ZemCore {

/// Draws the grid and its ground and start lines, from the stage's left edge to just past the view.
class RefGridRenderer : public engine::Component {
public:
    /// Without a configuration or a line shader the grid stays invisible.
    void Init(Ptr<RefGridConfig> config);
    void RecalculateColumn();
    int Column() const { return _column; }
    void SetGroundVisible(bool visible) { _groundVisible = visible; }
    void SetRefGridVisible(bool visible) { _gridVisible = visible; }
    bool IsRefGridVisible() const { return _gridVisible; }

protected:
    void OnAfterCamera(engine::Camera& camera) override;

private:
    void RenderGrid(const engine::Camera& camera) const;

    Ptr<RefGridConfig> _config;
    Ptr<engine::Material> _material;
    int _column = 0;
    bool _groundVisible = true;
    bool _gridVisible = true;
};

} // namespace ZemCore
