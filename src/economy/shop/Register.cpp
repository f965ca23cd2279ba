/*
 * Makes the shop's panel, detail view, and role and coin pages known to the engine's type
 * registry.
 */
#include "economy/shop/ShopContents.h"
#include "economy/shop/ShopItemDetail.h"
#include "economy/shop/ShopPanel.h"

void RegisterEconomyShop(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<ShopPanel, ShopItemDetail, ShopRoleContent, ShopRoleItem, ShopCoinContent, ShopCoinItem>();
}
