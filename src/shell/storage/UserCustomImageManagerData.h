#pragma once

#include "shell/storage/UserStorageData.h"

namespace Script {

/// How often each level uses one custom image.
struct CustomImageMapLevelData : Counted {
    int soucreId = 0;
    Map<std::string, int> levelCountDic;

    static void Describe(engine::Type<CustomImageMapLevelData>& type);
};

/// How often one level uses each custom image.
struct LevelMapCustomImageData : Counted {
    NullableString levelID;
    Map<int, int> resourceCountDic;

    static void Describe(engine::Type<LevelMapCustomImageData>& type);
};

/// Which levels use which custom images, counted from both sides.
class UserCustomImageManagerData : public UserStorageData {
public:
    static void Describe(engine::Type<UserCustomImageManagerData>& type);
    static Ptr<UserCustomImageManagerData> Read();
    /// Drops the entries that a damaged file left empty.
    void OnAfterDeserialize() override;

    Ptr<LevelMapCustomImageData> GetLevelData(const std::string& levelId) const {
        return _levelDic.ValueOr(levelId);
    }
    Ptr<CustomImageMapLevelData> GetResourceData(int id) const { return _resourceDic.ValueOr(id); }
    bool IsUsed(int id) const { return _resourceDic.Contains(id); }

    /// These two do not save.
    void AddLevelResource(const std::string& levelID, int resourceID, int count);
    void DeleteLevelResource(const std::string& levelID, int resourceID, int count);

    /// The level now uses exactly these, by image id; then as `SaveAndDeleteselessResources`.
    void SetLevelResources(const std::string& levelID, const Map<int, int>& counts);
    /// The level uses at least these, as an open level that is not saved yet does; then saves.
    void HoldLevelResources(const std::string& levelID, const Map<int, int>& counts);
    void DeleteLevel(const std::string& levelID);
    void CopyLevel(const std::string& levelID, const std::string& newLevelID);
    /// Releases the images that are on neither bar and in no level, and saves both records.
    void SaveAndDeleteselessResources();
    /// Gives one of the player's own levels a copy of each image that it uses.
    void CopyImagesToLevel(const std::string& levelId) const;

private:
    void Save();

    Map<int, Ptr<CustomImageMapLevelData>> _resourceDic;
    Map<std::string, Ptr<LevelMapCustomImageData>> _levelDic;
};

} // namespace Script
