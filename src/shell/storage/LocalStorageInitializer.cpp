/*
 * Seeds an account's stored records and keeps its adventure list in step with the config table. A
 * table maps each record's key to a function; InitLocalFile walks it and tells each function
 * whether the record's file exists, leaving the decision to write to the function. The adventure
 * list is merged on each run, while the other four functions act only when their record is absent.
 * All paths follow the current account, so the account must be known before this runs.
 */
#include "shell/storage/LocalStorageInitializer.h"

#include "content_editors/CustomBackgroundData.h"
#include "engine/files/Archive.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/AdventureLevelListUserData.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PaletteUserData.h"
#include "shell/storage/UsedOneTimeData.h"

namespace Script {

namespace {

using Name = LocalStorageFileName;

const LocalStorageManager& Storage() { return *LocalStorageManager::GetInstance(); }

template <class Record>
void SaveFresh(const char* key) {
    Storage().SaveUserData(key, Make<Record>());
}

/// Progress survives for as long as the table keeps the same level in the same place.
void InitUserAdventureData(bool exists) {
    const auto stored = Storage().GetUserData<AdventureLevelListUserData>(Name::AdventureLevelFile);
    const auto merged = Make<AdventureLevelListUserData>();
    bool changed = !exists;
    for (const auto& row : DataConfigManager::GetInstance()->GetAdventureLevelConfigData()->Datas) {
        const int place = merged->Datas.Count();
        const auto entry = stored->Datas.HasIndex(place) ? stored->Datas[place] : nullptr;
        // Both ids must match at the same place. With table levels A, B, C and stored levels A, C,
        // only A keeps its stored entry: C at place 1 meets B, and place 2 has nothing stored, so
        // both rows come from the table and the list is saved.
        const bool same = entry && entry->Id == row->Id && entry->LevelId == row->LevelId;
        merged->Datas.push_back(same ? entry : row);
        changed |= !same;
    }
    if (changed) Storage().SaveUserData(Name::AdventureLevelFile, merged);
}

// Turns an exception into false, so that a broken archive does not stop the initializers that
// follow.
bool Decompress(const Bytes& archive, const std::string& folder) {
    try {
        engine::Archive::Unpack(archive, folder);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Warning("the starter groups were not unpacked: {}", error.what());
        return false;
    }
}

void InitGroupBlockData(bool exists) {
    if (exists) return;
    if (const std::string file = GameConfigData::GetBuildinPath("init_lib"); engine::Files::Exists(file)) {
        // An archive that cannot be read now is tried again at the next login.
        const std::optional<Bytes> archive = engine::Files::Read(file);
        // A successful unpack returns early, since a fresh record saved afterwards could replace
        // what the archive brought. A failed unpack, or no archive at all, falls through to the
        // fresh record.
        if (!archive || Decompress(*archive, Storage().GetUserDirectory())) return;
    }
    SaveFresh<GroupBlockUserData>(Name::GroupBlockDataFile);
}

void InitFavourite(bool exists) {
    if (!exists) SaveFresh<FavoritesUserData>(Name::FavoritesDataFile);
}

void InitCustomBackgroundData(bool exists) {
    if (!exists) SaveFresh<CustomBackgroundData>(Name::CustomBackgroundFile);
}

void InitUsedForOneTime(bool exists) {
    if (!exists) SaveFresh<UsedOneTimeData>(Name::UsedOneTimeFile);
}

} // namespace

void LocalStorageInitializer::InitialList() {
    // This runs in the constructor, so these functions hold their keys against later calls of
    // AddToList.
    AddToList(Name::AdventureLevelFile, &InitUserAdventureData);
    AddToList(Name::GroupBlockDataFile, &InitGroupBlockData);
    AddToList(Name::FavoritesDataFile, &InitFavourite);
    AddToList(Name::CustomBackgroundFile, &InitCustomBackgroundData);
    AddToList(Name::UsedOneTimeFile, &InitUsedForOneTime);
}

void LocalStorageInitializer::InitLocalFile() const {
    for (const auto& [key, initialize] : _initialDictionary) initialize(Storage().IsUserDataExisted(key));
}

} // namespace Script
