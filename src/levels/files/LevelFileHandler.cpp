/*
 * Turns a level id and a file name into a path below the account's root, and reads, checks, writes
 * or deletes what is there. An empty path stands for an id or name that is refused, and nothing is
 * deleted or written for it. Reading goes through ParseFile, where a missing file gives an empty
 * JSON value and a damaged one throws; the callers turn that into null, a fresh record or false.
 * The root stays empty until a login sets it.
 */
#include "levels/files/LevelFileHandler.h"

#include "account/AccountModule.h"
#include "engine/files/Files.h"
#include "levels/files/LevelLimits.h"
#include "shell/config/GameConfigData.h"

namespace Script {

namespace fs = std::filesystem;
using engine::Files;

void LevelFileHandler::OnMade() {
    GameManager::GetInstance()->GameInitedEvent += {this, &LevelFileHandler::OnGameInited};
}

void LevelFileHandler::OnGameInited() {
    RequireModule<AccountModule>().LoginSuccessedEvent += {this, &LevelFileHandler::OnLoginSuccess};
}

void LevelFileHandler::OnLoginSuccess() {
    // Set anew at each login, so a folder entered with EnterSubFolder has to be entered again
    // after it.
    _root = GameConfigData::GetLevelFilePath(RequireModule<AccountModule>().GetId());
}

void LevelFileHandler::EnterSubFolder(std::string_view name) {
    _root = JoinPath(_root, name);
    // The call returns false both for a folder that is already there and for a failure; only the
    // failure sets the error.
    if (std::error_code error; !fs::create_directories(_root, error) && error)
        engine::Log::Warning("Cannot make {}: {}", _root, error.message());
}

List<std::string> LevelFileHandler::GetLevelIds() const {
    List<std::string> ids;
    std::error_code ignored;
    // A root that cannot be opened gives an iterator already at its end, and so an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(_root, ignored))
        if (entry.is_directory(ignored)) ids.push_back(entry.path().filename().string());
    // A directory is listed in no set order. The names are compared as text, so "10" comes before
    // "9".
    std::ranges::sort(ids);
    return ids;
}

std::string LevelFileHandler::GetLevelDirectoryPath(std::string_view levelId) const {
    return !_root.empty() && Files::IsPlainName(levelId) ? JoinPath(_root, levelId) : "";
}

std::string LevelFileHandler::GetLevelFile(std::string_view id, std::string_view fileName) const {
    const std::string folder = GetLevelDirectoryPath(id);
    return !folder.empty() && Files::IsPlainName(fileName) ? JoinPath(folder, fileName) : "";
}

bool LevelFileHandler::IsLevelDirectoryExist(const std::string& levelId) const {
    std::error_code ignored;
    return fs::is_directory(GetLevelDirectoryPath(levelId), ignored);
}

void LevelFileHandler::DeleteLevel(const std::string& id) {
    if (!IsLevelDirectoryExist(id)) return;
    std::error_code error;
    fs::remove_all(GetLevelDirectoryPath(id), error);
    if (error) engine::Log::Warning("Cannot delete level {}: {}", id, error.message());
}

Ptr<LevelInfo> LevelFileHandler::GetLevelInfo(const std::string& levelId) const {
    return GetLevelDataFromFileName<LevelInfo>(levelId, LevelFileName::kInfo);
}

Ptr<LevelStageData> LevelFileHandler::GetLevelStageData(const std::string& levelId) const {
    return GetLevelDataFromFileName<LevelStageData>(levelId, LevelFileName::kStage);
}

Ptr<LevelPlayerData> LevelFileHandler::GetLevelPlayerData(const std::string& levelId) const {
    return GetLevelDataFromFileName<LevelPlayerData>(levelId, LevelFileName::kPlayer);
}

Ptr<LevelCustomBlock> LevelFileHandler::GetCustomBlockData(const std::string& levelId) const {
    return GetLevelDataFromFileName<LevelCustomBlock>(levelId, LevelFileName::kCustomBlocks);
}

bool LevelFileHandler::AreSmallRecordsIntact(const std::string& id) const {
    // GetLevelInfo is virtual, so a derived handler that gives null for a readable file makes the
    // level count as not intact.
    return IsFileIntact<LevelInfo>(id, LevelFileName::kInfo) && GetLevelInfo(id) &&
           IsFileIntact<LevelPlayerData>(id, LevelFileName::kPlayer);
}

Ptr<LevelStageData> LevelFileHandler::ReadIntactStage(const std::string& id) const {
    try {
        return Read<LevelStageData>(id, LevelFileName::kStage);
    } catch (const engine::Error&) {
        return nullptr;
    }
}

std::optional<WhatIsOver> LevelFileHandler::TooLargeToRead(std::string_view id,
                                                           std::string_view fileName) const {
    // Parsing alone shows whether the limits are passed, so no record is built and StageReads does
    // not go up.
    try {
        ReadJson(id, fileName);
    } catch (const engine::JsonTooLarge& error) {
        return WhatIsOver::OfFileJson(fileName, error);
    } catch (const engine::Error&) {
    }
    return std::nullopt;
}

engine::Json LevelFileHandler::ParseFile(const std::string& file) {
    // Read straight from the file's bytes: a stage's file may hold tens of megabytes.
    const std::optional<Bytes> bytes = Files::Read(file);
    return bytes ? engine::Json::Parse(engine::AsText(*bytes), LevelLimits::kRecord) : engine::Json();
}

bool LevelFileHandler::WriteText(std::string_view fileName, const std::string& id,
                                 std::string_view text) const {
    const std::string file = GetLevelFile(id, fileName);
    // The folder is checked before the write, so a save that comes after DeleteLevel is refused.
    return !file.empty() && IsLevelDirectoryExist(id) && Files::TryReplace(file, text);
}

} // namespace Script
