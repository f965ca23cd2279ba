/*
 * Reaches the handler of remote levels, reads the record of a level stored on the device and looks
 * for its music. A record from ReadDownloadedLevel always has AudioSavedInfoData, which
 * LevelMusicExist dereferences without a test, so a record from elsewhere must be checked first.
 */
#include "online_levels/download/DownloadedLevels.h"

#include "audio/AudioManager.h"
#include "levels/LevelManager.h"
#include "net/resources/ResourceModule.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

RemoteLevelHandler& RemoteLevels() {
    return *LevelManager::GetInstance()->GetHandler<RemoteLevelHandler>(LevelType::Remote);
}

Ptr<LevelInfo> ReadDownloadedLevel(const RemoteLevelInfo& level) {
    const std::string id = std::to_string(level.id);
    if (!RemoteLevels().IsLevelDirectoryExist(id) || !RemoteLevels().IsLevelIntact(id)) return nullptr;
    const Ptr<LevelInfo> record = RemoteLevels().GetLevelInfo(id);
    return record && record->AudioSavedInfoData ? record : nullptr;
}

bool LevelMusicExist(const LevelInfo& level) {
    const AudioSavedInfo& music = *level.AudioSavedInfoData;
    const std::string name = music.GetMd5FullName();
    // The built-in files count only for music marked Internal; the store and the cache are asked
    // whatever the type.
    return (music.AudioFileType == AudioFileInfoType::Internal &&
            AudioManager::GetInstance()->HasAudioFile(name)) ||
           LocalStorageManager::GetInstance()->IsAudioExist(name) || ResourceModule::IsAudioInCache(name);
}

} // namespace Script
