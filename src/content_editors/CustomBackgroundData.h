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
    void OnAfterDeserialize() override;
};

} // namespace Script
