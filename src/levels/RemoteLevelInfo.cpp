/*
 * Maps a level's listing and its two reward records to JSON fields, and reads or changes the parts
 * of a listing that take more than plain field access. The reward counts travel as JSON text
 * inside string fields: gameCommonStr holds the level's own totals, commonStr what the player has
 * collected. Both are parsed anew at each call, so a changed record counts only once
 * SetRemoteLevelUserData has written it back.
 */
#include "levels/RemoteLevelInfo.h"

#include "engine/text/Unicode.h"
#include "net/resources/ResourceModule.h"

namespace Script {

void LevelExtraInfo::Describe(engine::Type<LevelExtraInfo>& type) {
    using T = LevelExtraInfo;
    type.Field("SpecialRewardCount", &T::SpecialRewardCount).Field("RewardCount", &T::RewardCount);
}

void RemoteLevelUserData::Describe(engine::Type<RemoteLevelUserData>& type) {
    using T = RemoteLevelUserData;
    // These names are the keys in commonStr both when it is written and when it is read, so a
    // renamed one no longer finds counts stored under the old name.
    type.Field("GotSpecialRewardCount", &T::GotSpecialRewardCount)
        .Field("GetRewardCount", &T::GetRewardCount);
}

void RemoteLevelInfo::Describe(engine::Type<RemoteLevelInfo>& type) {
    using T = RemoteLevelInfo;
    type.Field("accId", &T::accId)
        .Field("icon", &T::icon)
        .Field("id", &T::id)
        .Field("parentId", &T::parentId)
        .Field("gameName", &T::gameName)
        .Field("description", &T::description)
        .Field("creator", &T::creator)
        .Field("imageSmall", &T::imageSmall)
        .Field("imageSmall_1", &T::imageSmall_1)
        .Field("imageLarge", &T::imageLarge)
        .Field("imageLarge_1", &T::imageLarge_1)
        .Field("gameUrl", &T::gameUrl)
        .Field("gameUrl_1", &T::gameUrl_1)
        .Field("type", &T::type)
        .Field("subType", &T::subType)
        .Field("favorite", &T::favorite)
        .Field("voting", &T::voting)
        .Field("up", &T::up)
        .Field("rup", &T::rup)
        .Field("down", &T::down)
        .Field("continueTime", &T::continueTime)
        .Field("userSchedule", &T::userSchedule)
        .Field("gameNum", &T::gameNum)
        .Field("r_gameNum", &T::r_gameNum)
        .Field("passNum", &T::passNum)
        .Field("r_passNum", &T::r_passNum)
        .Field("status", &T::status)
        .Field("sortLabels", &T::sortLabels)
        .Field("myLabels", &T::myLabels)
        .Field("musicName", &T::musicName)
        .Field("difficulty", &T::difficulty)
        .Field("levelmode", &T::levelmode)
        .Field("interest", &T::interest)
        .Field("commonStr", &T::commonStr)
        .Field("gameCommonStr", &T::gameCommonStr)
        .Field("sysLabel", &T::sysLabel);
}

Ptr<LevelExtraInfo> RemoteLevelInfo::GetCommonData() const {
    if (gameCommonStr.empty()) return nullptr;
    try {
        return engine::FromJsonText<Ptr<LevelExtraInfo>>(gameCommonStr);
    } catch (const engine::Error&) {
        // The server's text, not the level: the level still plays, with no counts to show.
        return nullptr;
    }
}

Ptr<RemoteLevelUserData> RemoteLevelInfo::GetUserLevelData() const {
    try {
        const auto data = engine::FromJsonText<Ptr<RemoteLevelUserData>>(commonStr);
        // The text can parse and still give no record; a fresh one with both counts at 0 stands in
        // for it.
        return data ? data : Make<RemoteLevelUserData>();
    } catch (const engine::Error&) {
        return Make<RemoteLevelUserData>();
    }
}

void RemoteLevelInfo::SetRemoteLevelUserData(const Ptr<RemoteLevelUserData>& data) {
    commonStr = engine::ToJsonText(data);
}

void RemoteLevelInfo::UpdateDesc(std::string_view desc) {
    // Compared after trimming, so with a description of "Maze" the input " Maze " changes nothing
    // and raises no event.
    std::string trimmed = engine::unicode::Trim(desc);
    if (trimmed == description) return;
    description = std::move(trimmed);
    DispatchEvent();
}

void RemoteLevelInfo::UpdateThumb(const Bytes& bytes) {
    // Level 42 uses the name 42.remotelevelthumb. The new image is stored first and listeners are
    // told last, so that one who loads the thumbnail again does not get the old image.
    const std::string name = fmt::format("{}.remotelevelthumb", id);
    ResourceModule::SaveImageToCache(bytes, name);
    ResourceModule::RemoveRemoteLevelSpriteCache(ResourceModule::GetImagePathFromCache(name));
    DispatchEvent();
}

} // namespace Script
