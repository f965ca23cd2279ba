/*
 * Keeps the player's own levels on disk and an index of their info records in memory. Login fills
 * the index from the folders, and later lookups by id or name use the index alone. The save
 * methods update the index or the loaded record first and then write the file, so memory already
 * holds the new state if writing fails.
 */
#include "levels/files/LocalLevelHandler.h"

#include "core/utils/SystemUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/files/Archive.h"
#include "engine/text/Unicode.h"
#include "shell/config/GameConfigData.h"

namespace Script {

namespace fs = std::filesystem;
using engine::unicode::Trim;

// The subfolder is entered before the ids are listed, since they are to come from there. Clearing
// the index drops the levels of an earlier login.
void LocalLevelHandler::OnLoginSuccess() {
    LevelFileHandler::OnLoginSuccess();
    EnterSubFolder("local");
    _index.clear();
    for (const std::string& id : GetLevelIds()) {
        // The `try` stands inside the loop so that one unreadable info file costs only its own
        // level.
        try {
            const Ptr<LevelInfo> info = Read<LevelInfo>(id, LevelFileName::kInfo);
            if (!info) continue;
            // A folder that was copied by hand names its original, into which it must never be saved.
            info->Id = id;
            _index.Add(id, info);
        } catch (const engine::Error& error) {
            engine::Log::Warning("Level {} is left out: {}", id, error.what());
        }
    }
}

List<std::string> LocalLevelHandler::GetLevelFileList() const {
    List<std::string> names;
    for (const Ptr<LevelInfo>& info : _index.Values()) names.push_back(info->Name);
    return names;
}

// `Rename` stores trimmed names, so the question is trimmed too: " Cave " finds "Cave".
bool LocalLevelHandler::HasLevelFileName(std::string_view name) const {
    return GetLevelFileList().Contains(Trim(name));
}

void LocalLevelHandler::LoadLevelData(const std::string& id, Ptr<LevelStageData> stage) {
    LevelHandlerBase::LoadLevelData(id, std::move(stage));
    _levelEditData = GetLevelEditData(id);
}

Ptr<LevelEditData> LocalLevelHandler::GetLevelEditData(const std::string& id) const {
    return GetLevelDataFromFileName<LevelEditData>(id, LevelFileName::kEdit);
}

std::optional<Bytes> LocalLevelHandler::GetLevelBytes(const std::string& id) const {
    if (!IsLevelDirectoryExist(id)) return std::nullopt;
    return engine::Archive::PackFolder(GetLevelDirectoryPath(id));
}

// Apart from a null record, the record and `LevelId` become the loaded ones before the folder is
// looked at, whatever is returned.
bool LocalLevelHandler::CreateLevel(Ptr<LevelInfo> levelInfo, bool createNew) {
    if (!levelInfo) return false;
    _levelInfo = levelInfo;
    LevelId = levelInfo->Id;
    const std::string folder = GetLevelDirectoryPath(LevelId);
    if (IsLevelDirectoryExist(LevelId)) {
        if (!createNew) return true;
        // `fs::remove` takes away a directory only if it is empty. A folder with files makes this
        // fail, so an existing level is never overwritten by a new one.
        if (std::error_code ignored; !fs::remove(folder, ignored)) return false;
    }
    if (std::error_code ignored; !fs::create_directories(folder, ignored)) return false;
    // The template is copied before the info is saved, so that the level's own info file is the
    // one that remains.
    SystemUtil::CopyDirectory(GameConfigData::GetLevelTempletePath(), folder);
    return SaveLevelInfo(levelInfo);
}

void LocalLevelHandler::DeleteLevel(const std::string& id) {
    // The id may be that of the record which goes.
    const std::string key = id;
    LevelFileHandler::DeleteLevel(key);
    _index.Remove(key);
}

// The record is the one in the index, so the new name shows there at once. Names are not checked
// for duplicates here; `HasLevelFileName` answers that.
bool LocalLevelHandler::Rename(const std::string& id, std::string_view name) {
    const Ptr<LevelInfo> info = GetLevelInfo(id);
    if (!info) return false;
    info->Name = Trim(name);
    return SaveLevelInfo(info);
}

bool LocalLevelHandler::SaveLevelInfo(Ptr<LevelInfo> info) {
    if (!info) return false;
    _index.Set(info->Id, info);
    return SaveLevelFile(LevelFileName::kInfo, info->Id, info);
}

// The assignment is evaluated only for non-null data, so a null argument returns false and leaves
// the loaded record in place.
bool LocalLevelHandler::SaveLevelStageData(const std::string& id, Ptr<LevelStageData> data) {
    return data && SaveLevelFile(LevelFileName::kStage, id, _levelStageData = data);
}

bool LocalLevelHandler::SaveLevelPlayerData(const std::string& id, Ptr<LevelPlayerData> data) {
    return data && SaveLevelFile(LevelFileName::kPlayer, id, _levelPlayerData = data);
}

bool LocalLevelHandler::SaveLevelEditData(const std::string& id, Ptr<LevelEditData> data) {
    if (!data) return false;
    // Each save sets the time anew, including one made through `Save`.
    data->LastEditTime = TimeUtil::GetTimeStamp();
    return SaveLevelFile(LevelFileName::kEdit, id, _levelEditData = data);
}

bool LocalLevelHandler::SaveCustomBlockData(const Ptr<LevelCustomBlock>& table) const {
    return SaveLevelFile(LevelFileName::kCustomBlocks, LevelId, table);
}

bool LocalLevelHandler::Save() {
    // All four calls run while the array is filled, before any result is looked at. If the player
    // record fails, the edit record is still written and the result is false; a chain of `&&`
    // would stop at the first failure.
    const std::array written{SaveLevelInfo(_levelInfo), SaveLevelStageData(LevelId, _levelStageData),
                             SaveLevelPlayerData(LevelId, _levelPlayerData),
                             SaveLevelEditData(LevelId, _levelEditData)};
    return std::ranges::all_of(written, std::identity());
}

} // namespace Script
