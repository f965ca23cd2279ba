/*
 * Keeps shop items as a flat list of rows and serves them grouped into pages. Each row carries the
 * id and name of its page, and OnAfterDeserialize turns the rows into the page index that
 * GetAllPageData returns. A row added through AddPageItem shows up there once OnAfterDeserialize
 * has run again.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct ShopConfigItem : Counted {
    int PageId = 0;
    std::string PageName;
    int ShopGoodsId = 0;
    std::string Thumb;

    static void Describe(engine::Type<ShopConfigItem>& type);
};

struct ShopConfigPageItem : Counted {
    int PageId = 0;
    std::string PageName;
    // Shares its rows with the flat list and keeps their order.
    List<Ptr<ShopConfigItem>> ItemList;
};

struct ShopPartsConfigItem : Counted {
    int Id = 0;
    int ItemId = 0;
    std::string ImgPath;
    std::string ModelPath;
    int ItemType = 0;
    std::string ItemName;
    int GoldPrice = 0;
    int DiamondPrice = 0;
    int RMBRPrice = 0;
    int Num = 0;
    int LimitNum = 0;
    int DisNum = 0;
    std::string Des;
    int IsCanFit = 0;
    bool NeedSlot = false;
    std::string SlotName;

    static void Describe(engine::Type<ShopPartsConfigItem>& type);
};

/// Goods laid out on pages. A page takes its name from its last item.
class ShopConfigData : public ConfigObject {
public:
    static void Describe(engine::Type<ShopConfigData>& type);
    void OnAfterDeserialize() override;

    // Returned by reference, so a rebuild empties and refills what the caller is holding.
    const RowIndex<int, ShopConfigPageItem>& GetAllPageData() const { return _shopPageDictionary; }
    /// Leaves the pages as they are.
    void AddPageItem(const Ptr<ShopConfigItem>& item) { _shopItemList.push_back(item); }

private:
    List<Ptr<ShopConfigItem>> _shopItemList;
    RowIndex<int, ShopConfigPageItem> _shopPageDictionary;
};

} // namespace Script
