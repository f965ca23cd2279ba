/*
 * Turns a level id into that level's folder once, at construction, and carries out every later
 * read, save or deletion through a `MediaFolder` made for its audio or image subfolder. Since the
 * folder is kept as text, a handler that outlives a change of the open level still works on the
 * level it was made for.
 */
#include "levels/files/LevelSourceHandler.h"

#include "levels/LevelManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/MediaFolder.h"

namespace Script {

namespace {

std::string FolderOf(const LevelHandlerBase* handler, const std::string& levelId) {
    return engine::Required(handler).GetLevelDirectoryPath(
        levelId.empty() ? LevelManager::GetInstance()->GetCurrentLevelId() : levelId);
}

} // namespace

LevelSourceHandler::LevelSourceHandler(const std::string& levelId)
    : _folder(FolderOf(LevelManager::GetInstance()->GetLevelHandler(), levelId)) {}

LevelSourceHandler::LevelSourceHandler(LevelType type, const std::string& levelId)
    : _folder(FolderOf(LevelManager::GetInstance()->GetLevelHandlerByType(type), levelId)) {}

// Goes through the local handler's levels whatever type of level is open. The bytes of all the
// thumbnails found are in memory together, and a level without one gets no entry.
Map<std::string, Bytes> LevelSourceHandler::GetAllImages() {
    Map<std::string, Bytes> thumbnails;
    for (const std::string& id : LevelManager::GetInstance()->GetLocalLevelHandler()->GetLevelIds())
        if (std::optional<Bytes> bytes =
                LevelSourceHandler(LevelType::Local, id).GetImage(LevelFileName::kLargeThumb))
            thumbnails.Add(id, std::move(*bytes));
    return thumbnails;
}

// Without a level folder the result is empty, not a relative path such as `audio`, which would
// point into the working directory. In the image folder the name `a.png` gives a path within it,
// while `../a.png` gives an empty one.
std::string LevelSourceHandler::PathOf(std::string_view folder, std::string_view name) const {
    return _folder.empty() ? "" : JoinInside(JoinPath(_folder, folder), name).value_or("");
}

std::string LevelSourceHandler::SaveAudio(std::span<const float> samples) const {
    return MediaFolder(GetAudioDirectoryPath()).SaveSamples(samples, {});
}

std::optional<std::vector<float>> LevelSourceHandler::GetAudio(std::string_view name) const {
    return MediaFolder(GetAudioDirectoryPath()).ReadSamples(name);
}

void LevelSourceHandler::DeleteAudio(std::string_view name) const {
    MediaFolder(GetAudioDirectoryPath()).Delete(name);
}

std::string LevelSourceHandler::SaveImage(std::span<const std::uint8_t> bytes, std::string name) const {
    return MediaFolder(GetImageDirectoryPath()).SaveImage(bytes, std::move(name));
}

std::optional<Bytes> LevelSourceHandler::GetImage(std::string_view name) const {
    return MediaFolder(GetImageDirectoryPath()).Read(name);
}

void LevelSourceHandler::DeleteImage(std::string_view name) const {
    MediaFolder(GetImageDirectoryPath()).Delete(name);
}

} // namespace Script
