/*
 * Draws the reference grid as lines once a camera has rendered. Init takes the configuration and
 * makes the material, and RecalculateColumn works out how far right the lines must reach. Drawing
 * only reads that column, so it has to be recalculated when the view moves or changes size.
 */
#include "core/stage/RefGridRenderer.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/Immediate.h"
#include "engine/render/Material.h"

namespace ZemCore {

namespace {
constexpr float kBehindAllLayers = 50;
constexpr int kColumnsPastView = 5;
} // namespace

void RefGridRenderer::Init(Ptr<RefGridConfig> config) {
    // Leaving before `_config` is set is what keeps the grid off: both the drawing and the column
    // count test it.
    if (!config || !CurrentStageConfig().LineShader) return;
    _config = std::move(config);
    RecalculateColumn();
    _material = Make<engine::Material>(CurrentStageConfig().LineShader);
    // Only z changes; x and y stay as the owner had them.
    Owner()->SetLocalPosition({Vec2(Owner()->LocalPosition()), kBehindAllLayers});
}

void RefGridRenderer::RecalculateColumn() {
    if (!_config) return;
    const float viewRight = GameApplication::Current().AppCamera()->GetViewBounds().Max().x;
    // With the view's right edge at 12.3, the owner at 0 and cells 1 wide, this is 13 + 5 = 18.
    _column = engine::CeilToInt((viewRight - Owner()->Position().x) / _config->GridWidth) + kColumnsPastView;
}

void RefGridRenderer::OnAfterCamera(engine::Camera& camera) {
    if (_config && (_gridVisible || _groundVisible)) RenderGrid(camera);
}

void RefGridRenderer::RenderGrid(const engine::Camera& camera) const {
    engine::Immediate lines(camera, _material, Owner()->LocalToWorld());
    const int rows = _config->RowCount();
    const auto upright = [&](int x, Color color) { lines.Line(Vec3(x, 0, 0), Vec3(x, rows, 0), color); };
    const auto level = [&](int y, Color color) { lines.Line(Vec3(0, y, 0), Vec3(_column, y, 0), color); };

    if (_gridVisible) {
        // Far along a stage, nearly all of the columns lie left of the view.
        const int first =
            std::max(1, engine::FloorToInt(Owner()->InverseTransformPoint(camera.ViewBounds().Min()).x));
        // A view that begins at local x 7.4 starts with column 7. Column 0 is left to the start
        // line below.
        for (int x = first; x <= _column; ++x) upright(x, _config->GridColor);
        // Both ends are included, as 9 rows need 10 lines to close them.
        for (int y = 0; y <= rows; ++y) level(y, _config->GridColor);
    }
    if (_groundVisible) {
        upright(0, _config->StartLineColor);
        level(_config->GroundLineRow(), _config->GroundLineColor);
    }
}

} // namespace ZemCore
