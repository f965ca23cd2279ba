#include "content_editors/CustomBackgroundData.h"

#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

void CustomBackgroundData::Describe(engine::Type<CustomBackgroundData>& type) {
    type.Field("Datas", &CustomBackgroundData::Datas);
}

Ptr<CustomBackgroundData> CustomBackgroundData::Read() {
    return LocalStorageManager::GetInstance()->ReadUserData<CustomBackgroundData>(
        LocalStorageFileName::CustomBackgroundFile);
}

void CustomBackgroundData::OnAfterDeserialize() {
    const int stored = Datas.Count();
    std::erase_if(Datas, [](const Ptr<BackgroundInfo>& info) { return !info || info->ImageName.empty(); });
    if (Datas.Count() < stored)
        engine::Log::Warning("{} of the stored backgrounds had no picture and were skipped",
                             stored - Datas.Count());
    datasDictionary.clear();
    for (const Ptr<BackgroundInfo>& info : Datas) datasDictionary.TryAdd(info->ImageName.front(), info);
}

} // namespace Script
