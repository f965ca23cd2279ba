#pragma once

#include "core/application/GameApplicationModule.h"
#include "core/objects/ObjectLayerData.h"
#include "core/stage/PlacingArea.h"

namespace engine {
class Shader;
}

namespace ZemCore {

class StageConfig : public GameApplicationModuleData {
public:
    /// Leads from a cell's corner to its centre.
    static constexpr Vec3 HalfGridSize{0.5f, 0.5f, 0};

    List<ObjectLayerData> LayerDatas;
    /// The area to which the view is held at first.
    Rect ViewArea;
    Color ObjectSelectionColor{0, 1, 0, 1};
    Ptr<engine::Shader> LineShader;
    Ptr<engine::Shader> FillShader;
    float SideLength = 1;
    /// The column count of a new stage, and the least that any has.
    int DefaultColumnCount = 0;
    int DefaultGroundNumber = 50;
    int MaxColumnCount = 3000;
    /// The lowest row that can be edited.
    int GroundRow = 2;
    float StageBottomPad = 0;

    int RowCount() const { return _rowCount; }
    PlacingArea Placing() const {
        return {.columns = MaxColumnCount, .groundRow = GroundRow, .rows = _rowCount};
    }
    void SetRowCount(int rows) {
        _rowCount = rows;
        _height = SideLength * static_cast<float>(rows);
    }
    float GetStageHeight() const { return _height; }
    float StageLeftPad() const { return std::max(ViewArea.x, _stageLeftPad); }
    void SetStageLeftPad(float pad) { _stageLeftPad = pad; }

private:
    int _rowCount = 0;
    float _stageLeftPad = 0;
    float _height = 0;
};

} // namespace ZemCore
