#pragma once

#include "core/application/GameApplicationModule.h"

namespace ZemCore {

class GameCameraConfig : public GameApplicationModuleData {
public:
    float PositionX = 0, PositionY = 0, PositionZ = 0;
    float RotationX = 0, RotationY = 0, RotationZ = 0;
    float ClippingPlaneNear = 0.3f;
    float ClippingPlaneFar = 10;
    /// Half the view's height at each zoom level, from level 1 up.
    List<float> ZoomSizeList;
    int CurrentLevel = 5;
    /// 0 for a flat view, anything else for perspective.
    int Type = 0;

    /// How far from the view's left edge the runner is kept.
    float LeftViewLineOffset = 6.5f;
    /// The four heights, as fractions of the view's, that bound the vertical following.
    List<float> ScreenViewLinePercent{0.2f, 0.4f, 0.6f, 0.8f};
    Color LeftLineColor{1, 0.92156863f, 0.015686275f, 1};
    Color InnerHLineColor{0, 1, 0.43529412f, 1};
    Color OutterHLineColor{0.98039216f, 0.078431375f, 0, 1};
    /// How eagerly the camera follows upwards and downwards.
    float K = 1, KDown = 1;

    float SizeOf(int level) const {
        return ZoomSizeList[engine::Clamp(level - 1, 0, ZoomSizeList.Count() - 1)];
    }
    float Size() const { return SizeOf(CurrentLevel); }
};

} // namespace ZemCore
