/*
 * Makes the shop's components known to the type registry in a single call; a new component of the
 * shop has to join that list to be registered with the others.
 */
#include "economy/player_shop/PCPlayerStorePanel.h"
#include "economy/player_shop/PlayerShopItemDetail.h"
#include "economy/player_shop/PlayerShopLists.h"
#include "economy/player_shop/PlayerShopPanel.h"
#include "economy/player_shop/PlayerShopSellSetting.h"

void RegisterEconomyPlayerShop(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<PlayerShopItemBase, PlayerShopItem, OfficialShopItem, MyShopItem, PlayerShopListBase,
              PlayerShopList, MyShopList, OfficialShopList, PlayerShopDetailItem, PlayerShopItemDetail,
              PlayerShopSellLibItem, PlayerShopSellLib, PlayerShopLibView, PlayerShopSellSetting,
              PlayerShopPanel, PCPlayerStorePanel>();
}
