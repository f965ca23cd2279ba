/*
 * Carries the settings to the modules; GameApplication hands the camera, stage and canvas parts on
 * when InitConfig runs.
 */
#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class GameCameraConfig;
class GameResourceConfig;
class MusicPlayProgressBarConfigData;
class RefGridConfig;
class StageConfig;
class UICanvasConfig;

enum class OrientationType { Portrait, LandscapeLeft, LandscapeRight, Auto };

/// The settings of every module, built from the configuration tables.
class GameApplicationConfig : public Counted {
public:
    int FrameRate = 0;
    OrientationType Orientation = OrientationType::Portrait;
    // Null until filled. InitModule passes its three on unchecked, so a missing one reaches its
    // module as null.
    Ptr<GameCameraConfig> GameCameraConfigData;
    Ptr<UICanvasConfig> UiCanvasConfigData;
    Ptr<StageConfig> StageConfigData;
    Ptr<RefGridConfig> RefGridConfigData;
    Ptr<MusicPlayProgressBarConfigData> MusicPlayProgressBarConfig;
    Ptr<GameResourceConfig> GameResourceConfigData;
};

} // namespace ZemCore
