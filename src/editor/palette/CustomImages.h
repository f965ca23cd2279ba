#pragma once

#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/storage/UserCustomImageData.h"

namespace Script {

/// The account's custom images. Whoever changes the record saves it, so a fresh reading is always current.
Ptr<UserCustomImageData> CustomImages();

/// The id of the image that an entry of the type `Image` stands for.
int ImageIdOf(const EditSourcePageItemData& entry);
/// Empty for an entry of another type, or one whose image is gone.
Ptr<UserCustomImageDataItem> ImageOf(const EditSourcePageItemData& entry);
Ptr<EditSourcePageItemData> EntryFor(const UserCustomImageDataItem& image);

} // namespace Script
