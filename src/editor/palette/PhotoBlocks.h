#pragma once

#include "shell/config/tables/EditSourcePageListData.h"

namespace Script {

/// The photo and album blocks of the level being edited. Each is a plain skinned block that wears its
/// picture.
class PhotoBlocks {
public:
    static List<Ptr<EditSourcePageItemData>> Entries();
    static bool Has(const EditSourcePageItemData& entry);
    static std::string SkinName(const EditSourcePageItemData& entry);
    /// Deletes its picture too.
    static void Delete(const EditSourcePageItemData& entry);
};

} // namespace Script
