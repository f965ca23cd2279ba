#pragma once

#include "economy/ShopType.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct OfficialGoods : Counted {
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
    int Discount = 0;
    std::string Des;
    ShopType ShopTypes{};
    /// The palette page that owning the item opens.
    int packageID = 0;

    static void Describe(engine::Type<OfficialGoods>& type);
};

/// The block packages of the official store, by item id.
class OfficialGoodsConfig : public ConfigObject {
public:
    List<Ptr<OfficialGoods>> goodsList;

    static void Describe(engine::Type<OfficialGoodsConfig>& type);
    void OnAfterDeserialize() override;

    /// Throws if there is no such row.
    Ptr<OfficialGoods> GetItem(int id) const { return _goodsDict.At(id); }
    const RowIndex<int, OfficialGoods>& GetAllItems() const { return _goodsDict; }
    /// Leaves the index as it is.
    void AddItem(const Ptr<OfficialGoods>& goods) { goodsList.push_back(goods); }

private:
    RowIndex<int, OfficialGoods> _goodsDict;
};

} // namespace Script
