/*
 * Registers the concrete purchase views; their two shared bases are named in Describe instead.
 */
#include "economy/shop/purchase/ShopBuyViews.h"

void RegisterEconomyShopPurchase(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<ShopBuyRoleView, ShopBuyClothesView, ShopBuyCoinView, ShopBuyRoleSuccessView,
              ShopBuyCoinSuccessView, ShopBuyRoleFailView, ShopShowRoleView>();
}
