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

    Ptr<LevelMapCustomImageData> GetLevelData(const std::string& levelId) const {
        return _levelDic.ValueOr(levelId);
    }
    Ptr<CustomImageMapLevelData> GetResourceData(int id) const { return _resourceDic.ValueOr(id); }

    /// These two do not save.
    void AddLevelResource(const std::string& levelID, int resourceID, int count);
    void DeleteLevelResource(const std::string& levelID, int resourceID, int count);

    void DeleteLevel(const std::string& levelID);
    void CopyLevel(const std::string& levelID, const std::string& newLevelID);
    /// Releases the images that are neither on the resource bar nor in a level, and saves both records.
    void SaveAndDeleteselessResources();
    /// Gives one of the player's own levels a copy of each image that it uses.
    void CopyImagesToLevel(const std::string& levelId) const;

private:
    Map<int, Ptr<CustomImageMapLevelData>> _resourceDic;
    Map<std::string, Ptr<LevelMapCustomImageData>> _levelDic;
};

} // namespace Script
