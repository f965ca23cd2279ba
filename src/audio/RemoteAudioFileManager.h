#pragma once

#include "audio/AudioInfoBase.h"

#include <filesystem>

namespace Script {

/// One music store: a folder of files named by their content, and an index of records by key. Several records
/// may share a file. A file name that would lead out of the folder is taken for a missing file.
class RemoteAudioFileManager : public Counted {
public:
    static constexpr const char* AudioInfoFileName = "audio_info.info";

    explicit RemoteAudioFileManager(std::string path);

    const std::string& GetPath() const { return _path; }
    /// Reads the index, and writes it back with its keys and ids repaired. Of a broken one it keeps the
    /// records before the fault, and leaves the file alone.
    void CheckAudioInfoFile();
    bool SaveAudioInfo() const;

    /// Never overwrites a file or a record. False if the key is present, or on failure.
    bool SaveAudio(Ptr<AudioSavedInfo> fileInfo, std::span<const std::uint8_t> data);
    /// The file goes with its last record.
    bool DeleteAudio(const std::string& key);
    /// Only forgets: the caller removes the folder.
    void DeleteAll() { _audioInfo.clear(); }

    bool HasAudioByName(const std::string& key) const { return _audioInfo.Contains(key); }
    Ptr<AudioSavedInfo> GetAudioInfo(const std::string& key) const { return _audioInfo.ValueOr(key); }
    Ptr<AudioSavedInfo> GetAudioInfo(std::int64_t resId) const;
    Ptr<AudioSavedInfo> GetAudioInfoBySongName(std::string_view songName) const;
    List<Ptr<AudioSavedInfo>> GetAudioInfoList() const;
    std::string GetAudioFileNameByAudioName(const std::string& key) const;
    /// The names of all records of that content, each followed by the extension.
    List<std::string> GetAudioFileNameByMd5(std::string_view md5, const std::string& extension = {}) const;

    std::optional<Bytes> GetAudioBytes(std::string_view fileName) const;
    bool HasAudioFile(std::string_view fileName) const;

private:
    std::filesystem::path IndexPath() const { return std::filesystem::path(_path) / AudioInfoFileName; }
    /// Nothing for the index itself, or for a name with a folder in it.
    std::optional<std::filesystem::path> PathOf(std::string_view fileName) const;

    std::string _path;
    Map<std::string, Ptr<AudioSavedInfo>> _audioInfo;
};

} // namespace Script
