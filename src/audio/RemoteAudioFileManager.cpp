/*
 * Keeps a folder of music files together with an index of records, held in memory and written out
 * as JSON after each change that SaveAudio or DeleteAudio makes. If the index can't be written,
 * both undo their change in memory, so that memory and disk agree. File names pass through PathOf
 * before the disk is touched, which keeps callers inside the folder and away from the index.
 */
#include "audio/RemoteAudioFileManager.h"

#include "audio/CRC32.h"
#include "engine/files/Files.h"
#include "engine/text/Unicode.h"

namespace Script {

using engine::Files;

RemoteAudioFileManager::RemoteAudioFileManager(std::string path) : _path(std::move(path)) {
    CheckAudioInfoFile();
}

void RemoteAudioFileManager::CheckAudioInfoFile() {
    _audioInfo.clear();
    if (!Files::Exists(IndexPath())) Files::TryReplace(IndexPath(), "");
    const std::string text = Files::ReadText(IndexPath()).value_or("");
    if (engine::unicode::IsBlank(text)) return;
    try {
        const engine::Json index = engine::Json::Parse(text);
        // The stored key is ignored: each record is filed again under the key it computes itself.
        for (const auto& [storedKey, record] : index.AsObject()) {
            const auto info = engine::FromJson<Ptr<AudioSavedInfo>>(record);
            if (info->AudioFileType == AudioFileInfoType::Internal ||
                info->AudioFileType == AudioFileInfoType::Custom)
                info->AudioResourceId = -std::int64_t{CRC32::GetCRC32(info->GetKey())};
            _audioInfo.Add(info->GetKey(), info);
        }
        // Writes just when the repaired index differs from the text read, so an intact one isn't
        // rewritten at each start.
        if (engine::ToJsonText(_audioInfo) != text) SaveAudioInfo();
    } catch (const std::exception& error) {
        engine::Log::Warning("{} is damaged: {}", IndexPath().string(), error.what());
    }
}

bool RemoteAudioFileManager::SaveAudioInfo() const {
    return Files::TryReplace(IndexPath(), engine::ToJsonText(_audioInfo));
}

bool RemoteAudioFileManager::SaveAudio(Ptr<AudioSavedInfo> fileInfo, std::span<const std::uint8_t> data) {
    if (!fileInfo || data.empty()) return false;
    const auto file = PathOf(fileInfo->GetMd5FullName());
    // A file already there is reused, since its name stands for its content and several records
    // may share it.
    if (!file || !(Files::Exists(*file) || Files::TryReplace(*file, data))) return false;
    if (!_audioInfo.TryAdd(fileInfo->GetKey(), fileInfo)) return false;
    if (SaveAudioInfo()) return true;
    // Takes the record back out, but the music file stays, and a later attempt finds it in place.
    _audioInfo.Remove(fileInfo->GetKey());
    return false;
}

bool RemoteAudioFileManager::DeleteAudio(const std::string& key) {
    const Ptr<AudioSavedInfo> info = GetAudioInfo(key);
    if (!info) return false;
    // The copy keeps the key alive even if the caller's reference points into the entry being
    // removed.
    _audioInfo.Remove(std::string(key));
    // The index is written before the file is deleted, so a failure between the two leaves an
    // unused file rather than a record without one.
    if (!SaveAudioInfo()) {
        _audioInfo.Add(info->GetKey(), info);
        return false;
    }

    const std::string fileName = info->GetMd5FullName();
    // The record is already out of the map, so a match here means that another one still needs the
    // file.
    const bool shared = std::ranges::any_of(
        _audioInfo.Values(), [&](const auto& other) { return other->GetMd5FullName() == fileName; });
    std::error_code failure;
    if (const auto file = PathOf(fileName); file && !shared) std::filesystem::remove(*file, failure);
    // A file that was already gone isn't an error to the library, so deletion still counts as
    // done.
    return !failure;
}

Ptr<AudioSavedInfo> RemoteAudioFileManager::GetAudioInfo(std::int64_t resId) const {
    return GetAudioInfoList().Find([&](const auto& info) { return info->AudioResourceId == resId; });
}

Ptr<AudioSavedInfo> RemoteAudioFileManager::GetAudioInfoBySongName(std::string_view songName) const {
    return GetAudioInfoList().Find([&](const auto& info) { return info->Name == songName; });
}

List<Ptr<AudioSavedInfo>> RemoteAudioFileManager::GetAudioInfoList() const {
    const auto records = _audioInfo.Values();
    return {records.begin(), records.end()};
}

std::string RemoteAudioFileManager::GetAudioFileNameByAudioName(const std::string& key) const {
    const Ptr<AudioSavedInfo> info = GetAudioInfo(key);
    return info ? info->GetMd5FullName() : "";
}

List<std::string> RemoteAudioFileManager::GetAudioFileNameByMd5(std::string_view md5,
                                                                const std::string& extension) const {
    List<std::string> names;
    for (const Ptr<AudioSavedInfo>& info : _audioInfo.Values())
        if (info->Md5 == md5) names.push_back(info->Name + extension);
    return names;
}

std::optional<Bytes> RemoteAudioFileManager::GetAudioBytes(std::string_view fileName) const {
    const auto file = PathOf(fileName);
    return file ? Files::Read(*file) : std::nullopt;
}

bool RemoteAudioFileManager::HasAudioFile(std::string_view fileName) const {
    const auto file = PathOf(fileName);
    return file && Files::Exists(*file);
}

std::optional<std::filesystem::path> RemoteAudioFileManager::PathOf(std::string_view fileName) const {
    // The index lies in the same folder, so its name is refused here; otherwise it could be read
    // or deleted as if it were music.
    if (fileName == AudioInfoFileName || !Files::IsPlainName(fileName)) return {};
    return Files::Confine(_path, fileName);
}

} // namespace Script
