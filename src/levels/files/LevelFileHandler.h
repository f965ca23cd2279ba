#pragma once

#include "levels/files/LevelRecords.h"

namespace Script {

struct WhatIsOver;

/// Reads and writes the level folders below one root, which follows the account. An id that is no plain name,
/// or any id before the first login, names no folder.
class LevelFileHandler : public Counted {
public:
    const std::string& GetRootPath() const { return _root; }
    /// The names of all folders in the root, in order.
    List<std::string> GetLevelIds() const;
    /// Both are empty for an id that names no folder.
    std::string GetLevelDirectoryPath(std::string_view levelId) const;
    std::string GetLevelFile(std::string_view id, std::string_view fileName) const;
    virtual bool IsLevelDirectoryExist(const std::string& levelId) const;
    virtual void DeleteLevel(const std::string& id);

    /// Null for a missing file; a fresh record for a damaged one.
    template <class T>
    Ptr<T> GetLevelDataFromFileName(std::string_view id, std::string_view fileName) const {
        try {
            return Read<T>(id, fileName);
        } catch (const engine::Error&) {
            return Make<T>();
        }
    }
    virtual Ptr<LevelInfo> GetLevelInfo(const std::string& levelId) const;
    virtual Ptr<LevelStageData> GetLevelStageData(const std::string& levelId) const;
    virtual Ptr<LevelPlayerData> GetLevelPlayerData(const std::string& levelId) const;
    Ptr<LevelCustomBlock> GetCustomBlockData(const std::string& levelId) const;
    /// Whether the file is there and holds a record.
    template <class T>
    bool IsFileIntact(std::string_view id, std::string_view fileName) const {
        try {
            return static_cast<bool>(Read<T>(id, fileName));
        } catch (const engine::Error&) {
            return false;
        }
    }
    /// The same for all the files that a play needs.
    bool IsLevelIntact(const std::string& id) const { return AreSmallRecordsIntact(id) && IsStageIntact(id); }
    /// The stage's record, if all the files that a play needs are intact. It is by far the largest, so a play
    /// that checks them first reads it once.
    Ptr<LevelStageData> ReadIntactLevel(const std::string& id) const {
        return AreSmallRecordsIntact(id) ? ReadIntactStage(id) : nullptr;
    }
    /// What a file of the level holds beyond what its record's reader takes, or nothing if it is within that
    /// or cannot be read for another reason.
    std::optional<WhatIsOver> TooLargeToRead(std::string_view id, std::string_view fileName) const;
    /// How many times a stage's record has been read from its file.
    int StageReads() const { return _stageReads; }
    /// Whether that record, as `ReadIntactLevel` gave it, has been checked whole against the game's limits
    /// already, as another player's package is on its arrival. Asked once for each record.
    virtual bool IsCheckedAlready(const Ptr<LevelStageData>& /*stage*/) const { return false; }

    /// The record in that file, read as the level's own files are, with nothing of a handler's, so that any
    /// thread may read one. Null for a missing file; throws for a damaged one.
    template <class T>
    static Ptr<T> ReadRecord(const std::string& file) {
        return engine::FromJson<Ptr<T>>(ParseFile(file));
    }

    /// False, with the old file left whole, if the level has no folder or the write fails.
    template <class T>
    bool SaveLevelFile(std::string_view fileName, const std::string& id, const Ptr<T>& data) const {
        return data && WriteText(fileName, id, engine::ToJsonText(data));
    }

protected:
    void OnMade() override;
    virtual void OnGameInited();
    virtual void OnLoginSuccess();
    /// Moves the root down into that folder, which is made if it is missing.
    void EnterSubFolder(std::string_view name);

    /// Throws for a damaged file.
    template <class T>
    Ptr<T> Read(std::string_view id, std::string_view fileName) const {
        if constexpr (std::is_same_v<T, LevelStageData>) ++_stageReads;
        return ReadRecord<T>(GetLevelFile(id, fileName));
    }

    /// Null for a damaged record.
    virtual Ptr<LevelStageData> ReadIntactStage(const std::string& id) const;
    virtual bool IsStageIntact(const std::string& id) const { return static_cast<bool>(ReadIntactStage(id)); }

    std::string _root;

private:
    bool AreSmallRecordsIntact(const std::string& id) const;

    engine::Json ReadJson(std::string_view id, std::string_view fileName) const {
        return ParseFile(GetLevelFile(id, fileName));
    }
    static engine::Json ParseFile(const std::string& file);
    bool WriteText(std::string_view fileName, const std::string& id, std::string_view text) const;

    mutable int _stageReads = 0;
};

} // namespace Script
