/*
 * Pairs the field names of the shop messages with the members that hold their values. Each
 * Describe is handed the engine's description of its own type and adds its pairs through Field
 * calls, one chained to the next. A member left out here stays unknown to whatever works from the
 * description, so a new one needs an entry as well as its declaration. No values are read, checked
 * or changed here.
 */
#include "net/messages/ShopMessages.h"

namespace Script {

void ShopItemList::Describe(engine::Type<ShopItemList>& type) {
    using T = ShopItemList;
    type.Field("gameId", &T::gameId).Field("pageSize", &T::pageSize).Field("type", &T::type);
}

void ShopItemListCallbackMessage::Describe(engine::Type<ShopItemListCallbackMessage>& type) {
    using T = ShopItemListCallbackMessage;
    // `money` and `cash` are both plain ints, so swapping their member pointers would still
    // compile and would silently exchange the two balances.
    type.Field("type", &T::type)
        .Field("money", &T::money)
        .Field("cash", &T::cash)
        .Field("equips", &T::equips);
}

void ShopRoleBuy::Describe(engine::Type<ShopRoleBuy>& type) { type.Field("idStr", &ShopRoleBuy::idStr); }

void ShopRoleBuyCallbackMessage::Describe(engine::Type<ShopRoleBuyCallbackMessage>& type) {
    using T = ShopRoleBuyCallbackMessage;
    // The same balances and `equips` as in the item list's reply, but without `type`.
    type.Field("money", &T::money).Field("cash", &T::cash).Field("equips", &T::equips);
}

void ShopRoleSave::Describe(engine::Type<ShopRoleSave>& type) { type.Field("equips", &ShopRoleSave::equips); }

void ShopBuy::Describe(engine::Type<ShopBuy>& type) { type.Field("shopGoodId", &ShopBuy::shopGoodId); }

void PlayerShopServerData::Describe(engine::Type<PlayerShopServerData>& type) {
    using T = PlayerShopServerData;
    // The name is given as text, apart from the member pointer, so renaming a member leaves the
    // described name as it was. `imageLarge` and `imageLarge_1` are two separate fields.
    type.Field("id", &T::id)
        .Field("gameId", &T::gameId)
        .Field("resourceName", &T::resourceName)
        .Field("description", &T::description)
        .Field("creator", &T::creator)
        .Field("imageSmall", &T::imageSmall)
        .Field("imageLarge", &T::imageLarge)
        .Field("imageLarge_1", &T::imageLarge_1)
        .Field("resourceUrl", &T::resourceUrl)
        .Field("type", &T::type)
        .Field("status", &T::status)
        .Field("subType", &T::subType)
        .Field("point", &T::point)
        .Field("createDttm", &T::createDttm)
        .Field("priceType", &T::priceType)
        .Field("price", &T::price)
        .Field("myUp", &T::myUp)
        .Field("playerShopLock", &T::playerShopLock)
        .Field("salesNum", &T::salesNum);
}

void PlayerShopItemList::Describe(engine::Type<PlayerShopItemList>& type) {
    using T = PlayerShopItemList;
    // Asks by `myUp` where the game's own shop asks by `type`.
    type.Field("gameId", &T::gameId).Field("pageSize", &T::pageSize).Field("myUp", &T::myUp);
}

void PlayerShopMineList::Describe(engine::Type<PlayerShopMineList>& type) {
    using T = PlayerShopMineList;
    type.Field("gameId", &T::gameId).Field("pageSize", &T::pageSize);
}

void PlayerShopAllCallbackMessage::Describe(engine::Type<PlayerShopAllCallbackMessage>& type) {
    using T = PlayerShopAllCallbackMessage;
    // `datas` needs only its name here, as the entries in it are described by
    // PlayerShopServerData.
    type.Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("totalNum", &T::totalNum)
        .Field("type", &T::type)
        .Field("cash", &T::cash)
        .Field("money", &T::money)
        .Field("datas", &T::datas);
}

void PlayerShopBuy::Describe(engine::Type<PlayerShopBuy>& type) {
    type.Field("resId", &PlayerShopBuy::resId);
}

void ShopBuyResult::Describe(engine::Type<ShopBuyResult>& type) { type.Field("flat", &ShopBuyResult::flat); }

void PlayerShopWithdraw::Describe(engine::Type<PlayerShopWithdraw>& type) {
    type.Field("resId", &PlayerShopWithdraw::resId);
}

} // namespace Script
