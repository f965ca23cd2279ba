#pragma once

#include "levels/files/LevelHandlerBase.h"

namespace Script {

/// The player's own levels, with an index of their descriptions.
class LocalLevelHandler : public LevelHandlerBase {
public:
    using LevelHandlerBase::GetLevelInfo;
    /// From the index; null for a level that is not in it.
    Ptr<LevelInfo> GetLevelInfo(const std::string& levelId) const override { return _index.ValueOr(levelId); }
    const Map<std::string, Ptr<LevelInfo>>& GetAllLevelInfo() const { return _index; }
    List<std::string> GetLevelFileList() const;
    bool HasLevelFileName(std::string_view name) const;

    using LevelHandlerBase::LoadLevelData;
    void LoadLevelData(const std::string& id, Ptr<LevelStageData> stage) override;
    Ptr<LevelEditData> GetLevelEditData(const std::string& id) const;
    const Ptr<LevelEditData>& GetLevelEditData() const { return _levelEditData; }
    /// The folder as a zip file; nothing if there is none.
    std::optional<Bytes> GetLevelBytes(const std::string& id) const;

    /// Makes the record the loaded one, and its folder from the template. An existing folder is kept without
    /// `createNew`, and with it must be empty.
    bool CreateLevel(Ptr<LevelInfo> levelInfo, bool createNew);
    void DeleteLevel(const std::string& id) override;
    bool Rename(const std::string& id, std::string_view name);

    void AddLevelInfo(Ptr<LevelInfo> info) { SaveLevelInfo(std::move(info)); }
    /// Also puts it into the index.
    bool SaveLevelInfo(Ptr<LevelInfo> info);
    /// Each of these three also makes the record the loaded one.
    bool SaveLevelStageData(const std::string& id, Ptr<LevelStageData> data);
    bool SaveLevelPlayerData(const std::string& id, Ptr<LevelPlayerData> data);
    bool SaveLevelEditData(const std::string& id, Ptr<LevelEditData> data);
    bool SaveCustomBlockData(const Ptr<LevelCustomBlock>& table) const;
    /// Writes the four loaded records, and tells whether all were written.
    bool Save();

protected:
    void OnLoginSuccess() override;

private:
    Map<std::string, Ptr<LevelInfo>> _index;
    Ptr<LevelEditData> _levelEditData;
};

} // namespace Script
