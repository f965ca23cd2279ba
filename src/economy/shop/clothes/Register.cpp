/*
 * Registers the clothes page, the basket and the purchase confirmation, with their item
 * components, in the engine's type registry.
 */
#include "economy/shop/clothes/ShopBuyClothesListView.h"
#include "economy/shop/clothes/ShopClothesContent.h"

void RegisterEconomyShopClothes(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<ShopClothesContent, ShopClothesItem, ShopBuyClothesListView, ShopBuyClothesListItem,
              ShopBuyClothesCoinListView, ShopBuyClothesCoinListItem>();
}
