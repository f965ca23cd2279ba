#pragma once

#include "economy/ShopType.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct ShopGoodsConfigItem : Counted {
    int GoodsId = 0;
    int ItemId = 0;
    std::string ImgPath;
    std::string ModelPath;
    int ItemType = 0;
    std::string ItemName;
    int CoinPrice = 0;
    int DiamondPrice = 0;
    int RMBRPrice = 0;
    int Num = 0;
    int LimitNum = 0;
    int DisNum = 0;
    std::string Des;
    int IsCanFit = 0;
    bool NeedSlot = false;
    std::string SlotName;
    ShopType ShopTypes{};
    /// How the dressing mirror shows the clothes.
    std::string Pose;

    static void Describe(engine::Type<ShopGoodsConfigItem>& type);
};

/// What the shop sells, by item id. The server has the last word on prices.
class ShopGoodsConfigData : public ConfigObject {
public:
    using Goods = RowIndex<int, ShopGoodsConfigItem>;

    static void Describe(engine::Type<ShopGoodsConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<ShopGoodsConfigItem> GetShopRoleDataByItemId(int id) const { return _shopRoleDictionary.ValueOr(id); }
    Ptr<ShopGoodsConfigItem> GetShopClothesDataByItemId(int id) const {
        return _shopClothesDictionary.ValueOr(id);
    }
    /// These two throw if there is no such row.
    Ptr<ShopGoodsConfigItem> GetShopCoinDataByItemId(int id) const { return _shopCoinDictionary.At(id); }
    Ptr<ShopGoodsConfigItem> GetShopDiamondDataByItemId(int id) const {
        return _shopDiamondDictionary.At(id);
    }

    const Goods& GetShopRoleDictionary() const { return _shopRoleDictionary; }
    const Goods& GetShopClothesDictionary() const { return _shopClothesDictionary; }
    const Goods& GetShopCoinDictionary() const { return _shopCoinDictionary; }
    const Goods& GetShopDiamondDictionary() const { return _shopDiamondDictionary; }

    /// Appends to the list of the row's page, and leaves the indexes as they are.
    void AddItem(const Ptr<ShopGoodsConfigItem>& item);

private:
    List<Ptr<ShopGoodsConfigItem>> _shopRoleList;
    List<Ptr<ShopGoodsConfigItem>> _shopClothesList;
    List<Ptr<ShopGoodsConfigItem>> _shopCoinList;
    List<Ptr<ShopGoodsConfigItem>> _shopDiamondList;
    Goods _shopRoleDictionary;
    Goods _shopClothesDictionary;
    Goods _shopCoinDictionary;
    Goods _shopDiamondDictionary;
};

} // namespace Script
