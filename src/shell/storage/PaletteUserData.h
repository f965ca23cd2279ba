#pragma once

#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/storage/UserStorageData.h"

namespace Script {

/// How the account has set up the desktop palette.
class EditSourcePageListUserData : public UserStorageData {
public:
    int EditDisplayMode = 0;

    static void Describe(engine::Type<EditSourcePageListUserData>& type);

    int GetPageCount() const { return _pageList.Count(); }
    List<int> GetPageNumList() const;
    Ptr<EditSourcePageData> GetPageData(int pageId) const { return _pageList.ValueOr(pageId); }

private:
    RowIndex<int, EditSourcePageData> _pageList;
};

/// The account's favourite palette entries, in the order in which they were added.
struct FavoritesUserData : UserStorageData {
    List<Ptr<EditSourcePageItemData>> datas;
    /// By source id, as they were read.
    RowIndex<int, EditSourcePageItemData> Dics;

    static void Describe(engine::Type<FavoritesUserData>& type);
    void OnAfterDeserialize() override;

    Ptr<EditSourcePageItemData> GetData(int srcId) const { return Dics.ValueOr(srcId); }
};

} // namespace Script
