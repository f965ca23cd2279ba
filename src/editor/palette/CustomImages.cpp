/*
 * Ties palette entries to the account's custom images. `EntryFor` puts the image's id into the
 * entry's parameters, and `ImageIdOf` takes it out again for `ImageOf` to look up.
 */
#include "editor/palette/CustomImages.h"

#include "editor/palette/ConstDataPageID.h"
#include "shell/config/DataConfigManager.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

Ptr<UserCustomImageData> CustomImages() { return UserCustomImageData::Read(); }

int ImageIdOf(const EditSourcePageItemData& entry) {
    // The pointer form of `any_cast` gives null instead of throwing when the parameters are empty
    // or hold anything but an `int`; the answer is then -1.
    const int* id = std::any_cast<int>(&entry.parameters);
    return id ? *id : -1;
}

Ptr<UserCustomImageDataItem> ImageOf(const EditSourcePageItemData& entry) {
    return entry.type == CustomType::Image ? CustomImages()->GetData(ImageIdOf(entry)) : nullptr;
}

Ptr<EditSourcePageItemData> EntryFor(const UserCustomImageDataItem& image) {
    const auto entry = Make<EditSourcePageItemData>();
    entry->PageId = ConstDataPageID::CUSTOM_PAGE_ID;
    entry->PageName = "自定义";
    entry->SrcId = image.relativeId;
    entry->Thumb = image.IconPath();
    entry->type = CustomType::Image;
    entry->Info = "自定义相册块";
    entry->parameters = image.id;
    // An image whose original model is not in the configuration keeps the entry's default
    // `levelMode`.
    if (const auto model =
            DataConfigManager::GetInstance()->GetCustomModelListConfigData()->GetDataById(image.originId))
        entry->levelMode = model->levelMode;
    return entry;
}

} // namespace Script
