#pragma once

#include "audio/AudioInfoBase.h"
#include "levels/LevelMode.h"

namespace Script {

/// A level's description, which is all that a list of levels reads.
class LevelInfo : public Counted {
public:
    /// The name of its folder.
    NullableString Id;
    LevelMode Mode = LevelMode::Parkour;
    NullableString Name = "未命名";
    NullableString Desc = "";
    /// Of the game that last saved it.
    NullableString Version = "";
    int Difficulty = 0;
    /// In milliseconds since 1970.
    std::int64_t CreateTime = 0;
    NullableString LevelIconName;
    NullableString LevelThumbImageName;
    /// In columns.
    int Length = 0;
    Ptr<AudioSavedInfo> AudioSavedInfoData = Make<AudioSavedInfo>();
    /// The server's id, once it has been uploaded or downloaded.
    NullableString RemoteId = "";
    int SpecialRewardCount = 0;
    int RewardCount = 0;
    bool IsBloomOn = false;
    int ReviveCheckPointCount = 0;

    static void Describe(engine::Type<LevelInfo>& type);
};

} // namespace Script
