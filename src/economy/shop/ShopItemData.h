#pragma once

#include "core/Prelude.h"
#include "economy/ShopType.h"

namespace engine {
class Image;
}

namespace Script {

struct ShopGoodsConfigItem;

/// One goods as the shop's pages and views pass it around. Made fresh from its table rows for each list;
/// only `isHas` changes afterwards.
struct IShopItemData : Counted {
    int Id = 0;
    /// What a purchase names.
    int GoodsId = 0;
    int ItemId = 0;
    std::string ThumbPath;
    std::string ModelPath;
    int ItemType = 0;
    /// A term, except for a coin pack, whose name is its amount.
    std::string Name;
    int CoinPrice = 0;
    int DiamondPrice = 0;
    int RMBPrice = 0;
    int Num = 0;
    int LimitNum = 0;
    int DisNum = 0;
    std::string Desc;
    int IsCanFit = 0;
    bool NeedSlot = false;
    std::string SlotName;
    ShopType ShopTypes{};
    bool isHas = false;
};

struct ShopItemData final : IShopItemData {
    /// From a "shop_goods" row and the "item_data" row of its item.
    static Ptr<IShopItemData> FromGoods(const ShopGoodsConfigItem& goods);
};

using ShopItems = List<Ptr<IShopItemData>>;

/// The records of the owned roles, in the order given; ids that are no role, or have no role goods, are left
/// out.
ShopItems OwnedRoleRecords(const List<int>& ownedIds);
/// Shows the goods' picture in the image, sized to the image's rectangle.
void ShowThumb(engine::Image& image, const IShopItemData& data);
/// The text of the term, in the current language.
std::string Translated(const std::string& term);

} // namespace Script
