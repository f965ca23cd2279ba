#pragma once

#include "core/utils/Containers.h"
#include "shell/storage/UserStorageData.h"

#include <set>

namespace Script {

struct GroupBlockUserDataItem : Counted {
    /// Each object's source id and record.
    List<UTuple<int, std::string>> BlockList;
    /// A file in the account's image folder.
    NullableString Thumb;

    static void Describe(engine::Type<GroupBlockUserDataItem>& type);

    /// Deletes the thumbnail.
    void Delete() const;
};

/// The groups of objects that the account has saved, in that order.
struct GroupBlockUserData : UserStorageData {
    List<Ptr<GroupBlockUserDataItem>> GroupItemList;

    static void Describe(engine::Type<GroupBlockUserData>& type);

    /// If that very item is listed, drops it with its thumbnail and saves.
    void Delete(Ptr<GroupBlockUserDataItem> item);
    /// The custom pictures that the members of the groups show, by the names of their files.
    std::set<std::string> PictureNames() const;
};

} // namespace Script
