#pragma once

#include "levels/LevelMode.h"
#include "shell/config/ConfigObject.h"

namespace Script {

/// The camera's zoom levels and the lines by which it follows the player.
class GameCameraData : public ConfigObject {
public:
    /// Half the view's height at each zoom level, from level 1.
    List<float> ZoomSizeList;
    int CurrentLevel = 5;
    float ClippingPlaneNear = 0.3f;
    float ClippingPlaneFar = 500;
    /// By `LevelMode`.
    List<int> PlayZoomLevel{7, 8, 7};
    float LeftViewLineOffset = 0.3f;
    List<float> ScreenViewLinePercent{0.2f, 0.4f, 0.6f, 0.8f};
    float KillWallOffset = 6.5f;
    Color LeftLineColor = Color::FromBytes(255, 235, 4);
    Color InnerHLineColor = Color::FromBytes(0, 255, 111);
    Color OutterHLineColor = Color::FromBytes(250, 20, 0);
    /// How keenly the camera follows upwards and downwards.
    float K = 1;
    float KDown = 1;

    static void Describe(engine::Type<GameCameraData>& type);

    /// A mode that the list lacks takes the nearest entry.
    int GetPlayZoomLevel(LevelMode mode) const;
};

} // namespace Script
