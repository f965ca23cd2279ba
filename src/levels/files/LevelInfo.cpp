/*
 * Binds each data member of the level's description to a text name, so that the engine's
 * reflection can read and write the record as JSON.
 */
#include "levels/files/LevelInfo.h"

namespace Script {

void LevelInfo::Describe(engine::Type<LevelInfo>& type) {
    using T = LevelInfo;
    // The names are plain strings, apart from the members they point to: renaming a member leaves
    // its JSON name alone, while changing a string loses the match with records already written. A
    // member added to the class needs its own entry here.
    type.Field("Id", &T::Id)
        .Field("Mode", &T::Mode)
        .Field("Name", &T::Name)
        .Field("Desc", &T::Desc)
        .Field("Version", &T::Version)
        .Field("Difficulty", &T::Difficulty)
        .Field("CreateTime", &T::CreateTime)
        .Field("LevelIconName", &T::LevelIconName)
        .Field("LevelThumbImageName", &T::LevelThumbImageName)
        .Field("Length", &T::Length)
        .Field("AudioSavedInfoData", &T::AudioSavedInfoData)
        .Field("RemoteId", &T::RemoteId)
        .Field("SpecialRewardCount", &T::SpecialRewardCount)
        .Field("RewardCount", &T::RewardCount)
        .Field("IsBloomOn", &T::IsBloomOn)
        .Field("ReviveCheckPointCount", &T::ReviveCheckPointCount);
}

} // namespace Script
