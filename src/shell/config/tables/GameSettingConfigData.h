#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

/// The settings of a device on which the player has changed none.
class GameSettingConfigData : public ConfigObject {
public:
    float SoundVolume = 0.5f;
    float SoundEffectVolume = 0.5f;
    List<std::string> ResolutionList{"1280*720", "1600*900", "1920*1080"};
    int ResolutionIndex = 0;
    bool IsWindowMode = false;
    bool IsVSync = true;
    /// -1 stands for no limit.
    List<int> FrameRateList{1, 30, 60, 90, 110, -1};
    int FrameRateIndex = 1;
    int QualityIndex = 4;
    std::string Language = "English";

    static void Describe(engine::Type<GameSettingConfigData>& type);

    int GetFrameRate() const { return GetFrameRate(FrameRateIndex); }
    /// The first rate for an index outside the list.
    int GetFrameRate(int index) const { return FrameRateList[FrameRateList.HasIndex(index) ? index : 0]; }
    /// 1920 by 1080 for an index outside the list.
    Vec2 GetResolution(int index) const;
};

} // namespace Script
