/*
 * Sends a level, or a level's music, to the server and passes progress, reply and errors to the
 * caller's listeners. UploadLevel packs the level, has LevelUploadValidator check the package and
 * sends it only if the result allows. The reply can then also reach OnLevelUpLoadComplete, which
 * announces the game id when the server reports success. UploadMusic sends the audio directly,
 * without that check.
 */
#include "audio/AudioManager.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "levels/LevelManager.h"
#include "levels/RemoteLevelInfo.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/files/LevelUploadValidator.h"
#include "net/protocol/NetManager.h"
#include "shell/game/GameVersion.h"

namespace Script {

using engine::unicode::Trim;

namespace {

void Join(Uploader& uploader, const LevelManager::UploadListeners& listeners) {
    uploader.UploadProgressEvent += listeners.progress;
    uploader.UploadCompleteEvent += listeners.complete;
    uploader.UploadErrorEvent += listeners.error;
}

} // namespace

// The reward counts and labels are not here; UploadLevel adds them to the map before sending.
Map<std::string, std::string> LevelManager::GetLevelRecordFields(const LevelInfo& info) {
    return {{"continueTime", std::to_string(info.Length)},
            {"gameName", Trim(info.Name)},
            {"description", Trim(info.Desc)},
            {"musicName", Trim(info.AudioSavedInfoData->GetNameWithoutExtension())},
            {"resStr", std::to_string(info.AudioSavedInfoData->AudioResourceId)},
            {"levelmode", std::to_string(static_cast<int>(info.Mode))},
            {"version", GameVersion::LocalVersion().ToString()}};
}

void LevelManager::UploadLevel(Ptr<LevelInfo> levelInfo, const std::string& labels,
                               const std::string& sysLabels, UploadListeners listeners) {
    // Read once, so the bytes that are validated are the very bytes that are sent.
    const std::optional<Bytes> package = GetLocalLevelHandler()->GetLevelBytes(levelInfo->Id);
    if (!package) return listeners.error(engine::Localization::Translate("level_damaged"));

    // Captures by value, as the validator may call it after UploadLevel has returned.
    const auto send = [=, this](const LevelValidateResult& result) {
        // Sent for a refusal too, so listeners learn what the validator found.
        LevelValidateEvent(result);
        if (!result.CanUpload) return;

        const auto rewards = Make<LevelExtraInfo>();
        rewards->SpecialRewardCount = levelInfo->SpecialRewardCount;
        rewards->RewardCount = levelInfo->RewardCount;
        Map<std::string, std::string> fields = GetLevelRecordFields(*levelInfo);
        fields.Add("gameStr", engine::ToJsonText(rewards));
        fields.Add("labelStr", labels);
        fields.Add("sysLabel", sysLabels);
        const auto thumbnail =
            LevelSourceHandler(LevelType::Local, levelInfo->Id).GetImage(LevelFileName::kLargeThumb);

        const Ptr<Uploader> uploader = NetManager::GetInstance()->SendUploadRequest(
            "game/addEditGame",
            {{"file_game_asset", {Trim(levelInfo->Name), package}},
             {"file_game_image_l", {LevelFileName::kLargeThumb, thumbnail}}},
            fields);
        if (!uploader) return;
        Join(*uploader, listeners);
        // Joined only when the caller listens too, since a bad reply is left to that listener to
        // report.
        if (listeners.complete) uploader->UploadCompleteEvent += {this, &LevelManager::OnLevelUpLoadComplete};
    };
    Make<LevelUploadValidator>(levelInfo, *package)->Validate({this, send});
}

void LevelManager::OnLevelUpLoadComplete(const Bytes& reply) const {
    std::string gameId;
    try {
        const engine::Json answer = engine::Json::Parse(engine::AsText(reply));
        // With errCode 0 and gameId 42 the event carries "42"; any other errCode sends no event.
        if (answer["errCode"].AsInt() != 0) return;
        gameId = std::to_string(answer["gameId"].AsInt());
    } catch (const engine::Error&) {
        // The caller has seen the same reply, and tells the player.
        return;
    }
    // Stands outside the try, so that an engine::Error thrown by a listener is not swallowed as a
    // bad reply.
    LevelUploadSuccessEvent(gameId);
}

void LevelManager::UploadMusic(Ptr<LevelInfo> levelInfo, UploadListeners listeners) const {
    const AudioSavedInfo& music = *levelInfo->AudioSavedInfoData;
    const Ptr<Uploader> uploader = NetManager::GetInstance()->SendUploadRequest(
        "res/addEditMusic",
        {{"file_game_asset",
          {music.Name, AudioManager::GetInstance()->GetAudioBytes(music.GetMd5FullName())}}},
        {{"resourceName", music.Name}, {"version", music.Md5}, {"duration", std::to_string(music.Length)}});
    if (uploader) Join(*uploader, listeners);
}

} // namespace Script
