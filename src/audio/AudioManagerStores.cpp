/*
 * Routes music requests to three stores: internal, custom and remote. Where a type is given it
 * picks the store, and a store that isn't set answers like an empty one. Searches by file name
 * alone go through the stores in a fixed order, and reading bytes falls back to the default music.
 */
#include "audio/AudioManager.h"
#include "audio/RemoteAudioFileManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/LevelConfigData.h"

namespace Script {

Ptr<RemoteAudioFileManager> AudioManager::GetAudioFileManager(AudioFileInfoType type) const {
    switch (type) {
    case AudioFileInfoType::Internal: return _selectMusicFileManager;
    case AudioFileInfoType::Custom: return _localMusicFileManager;
    case AudioFileInfoType::Remote: return _remoteMusicFileManager;
    default: return {};
    }
}

// Stores that aren't set are left out, so callers can dereference each entry. The order decides
// which store answers first in GetAudioBytes.
List<Ptr<RemoteAudioFileManager>> AudioManager::Stores() const {
    List<Ptr<RemoteAudioFileManager>> stores{_selectMusicFileManager, _localMusicFileManager,
                                             _remoteMusicFileManager};
    std::erase_if(stores, [](const auto& store) { return !store; });
    return stores;
}

List<Ptr<AudioSavedInfo>> AudioManager::GetAudioInfo(AudioFileInfoType type) const {
    const auto store = GetAudioFileManager(type);
    return store ? store->GetAudioInfoList() : List<Ptr<AudioSavedInfo>>();
}

Ptr<AudioSavedInfo> AudioManager::GetAudioInfo(AudioFileInfoType type, const std::string& key) const {
    const auto store = GetAudioFileManager(type);
    return store ? store->GetAudioInfo(key) : nullptr;
}

Ptr<AudioSavedInfo> AudioManager::GetAudioInfo(AudioFileInfoType type, std::int64_t resId) const {
    const auto store = GetAudioFileManager(type);
    return store ? store->GetAudioInfo(resId) : nullptr;
}

bool AudioManager::SaveAudio(Ptr<AudioSavedInfo> info, std::span<const std::uint8_t> data) {
    // The record must not be null, since its own type chooses the store.
    const auto store = GetAudioFileManager(info->AudioFileType);
    if (!store || !store->SaveAudio(info, data)) return false;
    // Raised after the save has succeeded, and just for the custom store, so listeners find the
    // new record in place.
    if (store == _localMusicFileManager) LocalAudioSavedEvent();
    return true;
}

// Deletes from the custom store alone; a key held by another store gives false.
bool AudioManager::DeleteAudio(const std::string& key) {
    return _localMusicFileManager && _localMusicFileManager->DeleteAudio(key);
}

void AudioManager::DeleteAllLocalAudio() {
    if (_localMusicFileManager) _localMusicFileManager->DeleteAll();
}

// The type is ignored: the first store that can read the file wins, and the default music stands
// in when none can.
std::optional<Bytes> AudioManager::GetAudioBytes(const std::string& fileName,
                                                 AudioFileInfoType /*unused*/) const {
    for (const auto& store : Stores())
        if (auto bytes = store->GetAudioBytes(fileName)) return bytes;
    return GetDefaultAudioBytes();
}

std::optional<Bytes> AudioManager::GetDefaultAudioBytes() const {
    const auto level =
        DataConfigManager::GetInstance()->GetConfigData<LevelConfigData>(ConfigDataName::LevelData);
    // Stored files are named by content, so the readable name lends only its extension: "song.ogg"
    // with the hash "ab12" is looked up as "ab12.ogg". The internal store must be set.
    const std::string extension = std::filesystem::path(level->DefaultEditMusicName).extension();
    return _selectMusicFileManager->GetAudioBytes(level->DefaultEditMusicMd5 + extension);
}

bool AudioManager::HasAudioFile(const std::string& fileName, AudioFileInfoType type) const {
    const auto store = GetAudioFileManager(type);
    return store && store->HasAudioFile(fileName);
}

bool AudioManager::HasAudioFile(const std::string& fileName) const {
    return std::ranges::any_of(Stores(), [&](const auto& store) { return store->HasAudioFile(fileName); });
}

} // namespace Script
