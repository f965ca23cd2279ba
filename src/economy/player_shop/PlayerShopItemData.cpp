/*
 * Turns two sources of goods into the one record type that shop rows and the detail view read.
 * Server records go through FromServer one by one, while rows of the official table become
 * OfficialShopItemData, a subclass with no members of its own that other code recognises by its
 * type. Both paths build fresh records.
 */
#include "economy/player_shop/PlayerShopItemData.h"

#include "economy/shop/ShopModule.h"
#include "engine/text/Localization.h"
#include "net/messages/ShopMessages.h"
#include "shell/config/tables/OfficialGoodsConfig.h"
#include "shell/game/GameManager.h"

namespace Script {

Ptr<PlayerShopItemData> PlayerShopItemData::FromServer(const PlayerShopServerData& record) {
    const auto item = Make<PlayerShopItemData>();
    item->Id = record.id;
    item->Name = record.resourceName;
    // The player's own goods count as purchased too, so views have to test IsMine before
    // IsPurchased.
    item->IsPurchased = record.resourceUrl == "1" || record.myUp == 1;
    // Record 42 gets the key "player_shop_42", under which its picture and bundle are cached.
    item->Thumb = fmt::format("player_shop_{}", record.id);
    item->ResUrl = record.imageLarge_1;
    item->Price = record.price;
    item->Author = record.creator;
    item->BuyType = static_cast<CurrencyType>(record.priceType);
    item->TotalPurchased = record.salesNum;
    item->IsLocked = record.playerShopLock == 1;
    item->Status = static_cast<ShopItemStatus>(record.status);
    item->Desc = record.description;
    item->IsMine = record.myUp == 1;
    return item;
}

List<Ptr<PlayerShopItemData>> ParseShopData(const List<Ptr<PlayerShopServerData>>& listDatas) {
    List<Ptr<PlayerShopItemData>> items;
    // Null entries are skipped, so the result can be shorter than the input.
    for (const Ptr<PlayerShopServerData>& record : listDatas)
        if (record) items.push_back(PlayerShopItemData::FromServer(*record));
    return items;
}

List<Ptr<PlayerShopItemData>> OfficialShopItems(const OfficialGoodsConfig& table) {
    List<Ptr<PlayerShopItemData>> items;
    for (const Ptr<OfficialGoods>& goods : table.goodsList) {
        const auto item = Make<OfficialShopItemData>();
        item->Id = goods->GoodsId;
        item->PackageId = goods->packageID;
        // An image path here, not a cache key as in FromServer.
        item->Thumb = goods->ImgPath;
        item->Name = engine::Localization::Translate(goods->ItemName);
        item->IsLocked = true;
        item->IsPurchased = RequireModule<ShopModule>().HasBagItem(goods->ItemId);
        // A non-zero diamond price wins: 30 diamonds and 500 coins give 30 in Diamond, 0 and 500
        // give 500 in Coin.
        const bool forDiamonds = goods->DiamondPrice != 0;
        item->Price = forDiamonds ? goods->DiamondPrice : goods->CoinPrice;
        item->BuyType = forDiamonds ? CurrencyType::Diamond : CurrencyType::Coin;
        item->Desc = engine::Localization::Translate(goods->Des);
        items.push_back(item);
    }
    return items;
}

} // namespace Script
