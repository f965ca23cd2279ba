/*
 * Keeps two tables of how often custom images are used, one looked up by image and one by level,
 * and stores them as one user record. Counts change through AddLevelResource and
 * DeleteLevelResource, which work on both tables so that they agree. The methods for a whole level
 * build on these two and save once at the end. SetLevelResources, DeleteLevel and CopyLevel also
 * let the image library release what is no longer counted, while HoldLevelResources, which only
 * adds, just saves.
 */
#include "shell/storage/UserCustomImageManagerData.h"

#include "engine/files/Files.h"
#include "levels/files/LevelSourceHandler.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/UserCustomImageData.h"

namespace Script {

void CustomImageMapLevelData::Describe(engine::Type<CustomImageMapLevelData>& type) {
    type.Field("soucreId", &CustomImageMapLevelData::soucreId)
        .Field("levelCountDic", &CustomImageMapLevelData::levelCountDic);
}

void LevelMapCustomImageData::Describe(engine::Type<LevelMapCustomImageData>& type) {
    type.Field("levelID", &LevelMapCustomImageData::levelID)
        .Field("resourceCountDic", &LevelMapCustomImageData::resourceCountDic);
}

void UserCustomImageManagerData::Describe(engine::Type<UserCustomImageManagerData>& type) {
    type.Field("resourceDic", &UserCustomImageManagerData::_resourceDic)
        .Field("levelDic", &UserCustomImageManagerData::_levelDic);
}

void UserCustomImageManagerData::OnAfterDeserialize() {
    int dropped = 0;
    // Walks a copy, because removing from the map being walked would upset the loop. An entry
    // without counts must go as well, since IsUsed only asks whether the image id is present.
    for (const auto& [id, image] : Map(_resourceDic))
        if (!image || image->levelCountDic.empty()) dropped += _resourceDic.Remove(id);
    for (const auto& [id, level] : Map(_levelDic))
        if (!level || level->resourceCountDic.empty()) dropped += _levelDic.Remove(id);
    if (dropped > 0)
        engine::Log::Warning("the record of custom image uses had {} damaged entries, which were skipped",
                             dropped);
}

Ptr<UserCustomImageManagerData> UserCustomImageManagerData::Read() {
    return LocalStorageManager::GetInstance()->GetUserData<UserCustomImageManagerData>(
        LocalStorageFileName::CustomImageLevelManagerFile);
}

namespace {

/// Lowers a count, which goes when it reaches zero. Answers whether that left no count at all.
template <class Key>
bool TakeUses(Map<Key, int>& counts, const Key& key, int uses) {
    // With counts {A: 2, B: 1}, taking 2 from A removes A but answers false, as B is left; taking
    // 1 from B then answers true. An unknown key changes nothing and answers false.
    int* count = counts.Find(key);
    return count && (*count -= uses) < 1 && counts.Remove(key) && counts.empty();
}

} // namespace

void UserCustomImageManagerData::AddLevelResource(const std::string& levelID, int resourceID, int count) {
    Ptr<LevelMapCustomImageData>& level = _levelDic.GetOrAdd(levelID);
    if (!level) level = Make<LevelMapCustomImageData>();
    level->levelID = levelID;
    level->resourceCountDic.GetOrAdd(resourceID) += count;

    Ptr<CustomImageMapLevelData>& image = _resourceDic.GetOrAdd(resourceID);
    if (!image) image = Make<CustomImageMapLevelData>();
    image->soucreId = resourceID;
    image->levelCountDic.GetOrAdd(levelID) += count;
}

// Each table is handled on its own, so a use that only one of them knows is still taken there. An
// entry goes with its last count, which is what makes IsUsed false for the image.
void UserCustomImageManagerData::DeleteLevelResource(const std::string& levelID, int resourceID, int count) {
    if (const auto image = GetResourceData(resourceID);
        image && TakeUses(image->levelCountDic, levelID, count))
        _resourceDic.Remove(resourceID);
    if (const auto level = GetLevelData(levelID);
        level && TakeUses(level->resourceCountDic, resourceID, count))
        _levelDic.Remove(levelID);
}

// Takes away all old uses, then adds the new ones. Going from {7: 2} to {7: 1, 9: 3} leaves image
// 7 uncounted for a moment, so the release must wait until the new counts are in.
void UserCustomImageManagerData::SetLevelResources(const std::string& levelID, const Map<int, int>& counts) {
    // The loop needs a copy of the counts, because DeleteLevelResource removes from the very map
    // it would walk.
    if (const Ptr<LevelMapCustomImageData> level = GetLevelData(levelID))
        for (const auto& [id, count] : Map<int, int>(level->resourceCountDic))
            DeleteLevelResource(levelID, id, count);
    for (const auto& [id, count] : counts) AddLevelResource(levelID, id, count);
    SaveAndDeleteselessResources();
}

void UserCustomImageManagerData::HoldLevelResources(const std::string& levelID, const Map<int, int>& counts) {
    const Ptr<LevelMapCustomImageData> level = GetLevelData(levelID);
    // Only the shortfall is added: with 2 held and 5 asked for, 3 are added; with 5 held and 2
    // asked for, nothing changes.
    for (const auto& [id, count] : counts)
        if (const int held = level ? level->resourceCountDic.ValueOr(id) : 0; held < count)
            AddLevelResource(levelID, id, count - held);
    Save();
}

void UserCustomImageManagerData::DeleteLevel(const std::string& levelID) {
    const Ptr<LevelMapCustomImageData> level = GetLevelData(levelID);
    if (!level) return;
    for (const auto& [id, count] : Map<int, int>(level->resourceCountDic))
        DeleteLevelResource(levelID, id, count);
    // The last DeleteLevelResource has normally removed the entry already; this also covers a
    // level that had no counts.
    _levelDic.Remove(levelID);
    SaveAndDeleteselessResources();
}

void UserCustomImageManagerData::CopyLevel(const std::string& levelID, const std::string& newLevelID) {
    const Ptr<LevelMapCustomImageData> level = GetLevelData(levelID);
    if (!level) return;
    for (const auto& [id, count] : level->resourceCountDic) AddLevelResource(newLevelID, id, count);
    SaveAndDeleteselessResources();
}

// The counts must be final before this runs, because the library decides from this record what to
// release. It reads and saves its own copy of the library, so a copy that a caller read earlier is
// out of date afterwards.
void UserCustomImageManagerData::SaveAndDeleteselessResources() {
    const Ptr<UserCustomImageData> library = UserCustomImageData::Read();
    library->ReleaseUnused(*this);
    library->Save();
    Save();
}

void UserCustomImageManagerData::Save() {
    LocalStorageManager::GetInstance()->SaveUserData(LocalStorageFileName::CustomImageLevelManagerFile, this);
}

void UserCustomImageManagerData::CopyImagesToLevel(const std::string& levelId) const {
    const Ptr<LevelMapCustomImageData> level = GetLevelData(levelId);
    if (!level) return;
    const std::string folder = LevelSourceHandler(LevelType::Local, levelId).GetImageDirectoryPath();
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);

    const Ptr<UserCustomImageData> library = UserCustomImageData::Read();
    for (const auto& [id, count] : level->resourceCountDic) {
        // The library may have lost the item with a damaged file.
        const auto item = library->GetData(id);
        // An item without a path inside the level's folder is skipped, and so is a file that is
        // already there, so repeated calls copy only what is missing.
        const auto copy = item ? engine::Files::Confine(folder, item->path) : std::nullopt;
        if (!copy || engine::Files::Exists(*copy)) continue;
        if (const auto picture = engine::Files::Read(item->Path())) engine::Files::Replace(*copy, *picture);
    }
}

} // namespace Script
