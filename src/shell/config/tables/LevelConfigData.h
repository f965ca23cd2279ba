#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

/// What a new level starts with.
class LevelConfigData : public ConfigObject {
public:
    Vec2 PlayBornPoint{};
    int DefaultBackgroundSrcId = 100;
    int DefaultStartPointSrcId = 65;
    int DefaultKillWallSrcId = 65;
    int DefaultGroundSrcId = 55;
    /// The music of a level made without any. Its file is named by the sum and the name's extension.
    std::string DefaultEditMusicName;
    std::string DefaultEditMusicMd5;
    int SpecialRewardId = 139;
    int DefaultStartWallSrcId = 550;

    static void Describe(engine::Type<LevelConfigData>& type);
};

} // namespace Script
