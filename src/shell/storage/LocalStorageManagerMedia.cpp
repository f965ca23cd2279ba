/*
 * Connects the account's image and audio folders with MediaFolder, which does the checking, naming
 * and file access. Each call builds a new MediaFolder from the current path, so nothing is left
 * pointing at the previous account after a change of login. Clearing all audio also involves
 * AudioManager and the event that tells listeners.
 */
#include "audio/AudioManager.h"
#include "core/utils/SystemUtil.h"
#include "engine/files/Files.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/MediaFolder.h"

namespace Script {

namespace fs = std::filesystem;

std::string LocalStorageManager::SaveUserImage(std::span<const std::uint8_t> bytes, std::string name) const {
    return MediaFolder(GetUserImagePath()).SaveImage(bytes, std::move(name));
}

std::optional<Bytes> LocalStorageManager::GetUserImage(std::string_view name) const {
    return MediaFolder(GetUserImagePath()).Read(name);
}

void LocalStorageManager::DeleteUserImage(std::string_view name) const {
    MediaFolder(GetUserImagePath()).Delete(name);
}

std::string LocalStorageManager::SaveAudio(std::span<const float> samples, std::string name) const {
    return MediaFolder(GetUserAudioPath()).SaveSamples(samples, std::move(name));
}

std::optional<std::vector<float>> LocalStorageManager::GetAudio(std::string_view name) const {
    return MediaFolder(GetUserAudioPath()).ReadSamples(name);
}

bool LocalStorageManager::IsAudioExist(std::string_view name) const {
    return MediaFolder(GetUserAudioPath()).Contains(name);
}

void LocalStorageManager::DeleteUserAudio(std::string_view name) const {
    MediaFolder(GetUserAudioPath()).Delete(name);
}

std::int64_t LocalStorageManager::GetAllUserAudioSize() const {
    return SystemUtil::GetDirectorySize(GetUserAudioPath());
}

void LocalStorageManager::DeleteAllUserAudio() const {
    fs::remove_all(GetUserAudioPath());
    // Login is otherwise what creates this folder, so it is put back at once for recordings made
    // later in the session.
    fs::create_directories(GetUserAudioPath());
    AudioManager::GetInstance()->DeleteAllLocalAudio();
    // Raised last, so that listeners find the files gone and AudioManager already told.
    ClearAllUserAudioEvent();
}

} // namespace Script
