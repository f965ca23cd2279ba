/*
 * Reads the account's list of imported backgrounds and keeps a damaged file from being lost. Read
 * moves a file it cannot load to a free name and starts an empty list, while OnAfterDeserialize
 * drops unusable entries and builds the index by image name.
 */
#include "content_editors/CustomBackgroundData.h"

#include "engine/files/Files.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"

namespace Script {

void CustomBackgroundData::Describe(engine::Type<CustomBackgroundData>& type) {
    type.Field("Datas", &CustomBackgroundData::Datas);
}

Ptr<CustomBackgroundData> CustomBackgroundData::Read() {
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    const std::string key = LocalStorageFileName::CustomBackgroundFile;
    if (Ptr<CustomBackgroundData> collection = storage.ReadUserData<CustomBackgroundData>(key))
        return collection;

    // The file that cannot be read is kept under a new name, and a new list starts.
    const engine::Path file = engine::Path(storage.GetUserDirectory()) / key;
    engine::Path aside = file.string() + ".unreadable";
    // Earlier files set aside are not replaced: after ".unreadable" come ".unreadable2",
    // ".unreadable3" and so on.
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.unreadable{}", file.string(), number);
    std::error_code error;
    // With the error code a failed move is reported here and does not throw.
    std::filesystem::rename(file, aside, error);
    if (error) {
        engine::Log::Warning("the unreadable list of backgrounds cannot be kept aside: {}", error.message());
        return nullptr;
    }
    engine::Log::Warning("the unreadable list of backgrounds is kept aside as \"{}\"",
                         aside.filename().string());
    Alert::ShowWithKey("background_list_set_aside");
    return Make<CustomBackgroundData>();
}

void CustomBackgroundData::OnAfterDeserialize() {
    const int stored = Datas.Count();
    // This has to come before the index is built, which calls front() on each ImageName and needs
    // an entry there.
    std::erase_if(Datas, [](const Ptr<BackgroundInfo>& info) { return !info || info->ImageName.empty(); });
    if (Datas.Count() < stored)
        engine::Log::Warning("{} of the stored backgrounds had no picture and were skipped",
                             stored - Datas.Count());
    datasDictionary.clear();
    // If two entries share a first image, the index keeps the earlier one, while Datas still holds
    // both.
    for (const Ptr<BackgroundInfo>& info : Datas) datasDictionary.TryAdd(info->ImageName.front(), info);
}

} // namespace Script
