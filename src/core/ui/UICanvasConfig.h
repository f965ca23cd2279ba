#pragma once

#include "core/application/GameApplicationModule.h"

namespace ZemCore {

struct UILayerData {
    std::string Name;
    /// The layer's key; a higher one draws over a lower.
    int Index = 0;
};

class UICanvasConfig : public GameApplicationModuleData {
public:
    List<UILayerData> UILayerDataList;
    /// The reference resolution in UI units. A width of 0 keeps the scaler's own.
    Vec2 CanvasSize{};
};

} // namespace ZemCore
