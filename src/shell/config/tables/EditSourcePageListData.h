#pragma once

#include "levels/LevelMode.h"
#include "objects/model/CustomType.h"
#include "shell/config/ConfigObject.h"

namespace Script {

/// One entry of the palette.
struct EditSourcePageItemData : Counted {
    int PageId = 0;
    NullableString PageName;
    CustomType type = CustomType::Other;
    /// A source id, or on the store's page the number of a bought group, which takes 64 bits.
    std::int64_t SrcId = 0;
    /// Whatever the palette attaches while it runs.
    std::any parameters;
    bool playerShopLock = false;
    NullableString Thumb;
    /// The filter button under which the entry is listed.
    int PickType = 0;
    NullableString Info;
    NullableString NameKey;
    NullableString DescriptionKey;
    NullableString PickKey;
    /// Whether the palette lets go of the entry after one object has been drawn.
    bool Unselect = false;
    LevelModeSupport levelMode = LevelModeSupport::None;

    static void Describe(engine::Type<EditSourcePageItemData>& type);

    bool IsEmpty() const { return SrcId < 1; }
    std::string ThumbPath() const;
};

struct EditSourcePageData : Counted {
    int PageId = 0;
    NullableString PageName;
    List<Ptr<EditSourcePageItemData>> Data;

    static void Describe(engine::Type<EditSourcePageData>& type);
};

/// The editor's palette. Pages come in the order in which `SourceList` first names them.
class EditSourcePageListData : public ConfigObject {
public:
    List<int> storePages;
    List<Ptr<EditSourcePageItemData>> SourceList;

    static void Describe(engine::Type<EditSourcePageListData>& type);
    void OnAfterDeserialize() override;

    int GetPageCount() const { return _pageList.Count(); }
    /// The ids of all pages but the store's.
    List<int> GetPageNumList() const;
    const List<int>& GetStorePages() const { return storePages; }
    Ptr<EditSourcePageData> GetPageData(int pageId) const { return _pageList.ValueOr(pageId); }
    /// The last entry of that source id, as the list stood at the first call.
    Ptr<EditSourcePageItemData> FindItemData(int id);

private:
    RowIndex<int, EditSourcePageData> _pageList;
    std::optional<RowIndex<int, EditSourcePageItemData>> _items;
};

} // namespace Script
