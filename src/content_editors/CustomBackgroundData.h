#pragma once

#include "levels/stage/BackgroundInfo.h"
#include "shell/storage/UserStorageData.h"

namespace Script {

/// The backgrounds that the account has imported, in that order.
struct CustomBackgroundData : UserStorageData {
    List<Ptr<BackgroundInfo>> Datas;
    /// By first image name, as they were read.
    Map<std::string, Ptr<BackgroundInfo>> datasDictionary;

    static void Describe(engine::Type<CustomBackgroundData>& type);
    /// A file that is there and cannot be read is kept aside under a new name, which the player is told
    /// once, and a new list starts. Empty only where the file cannot be moved: nothing may be saved over it
    /// then.
    static Ptr<CustomBackgroundData> Read();
    /// Skips the entries without a picture, which a damaged file can hold.
    void OnAfterDeserialize() override;
};

} // namespace Script
