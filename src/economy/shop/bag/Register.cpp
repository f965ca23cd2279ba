/*
 * Makes the bag page, the clothes list and their items known to the engine.
 */
#include "economy/shop/bag/ShopBagContent.h"

void RegisterEconomyShopBag(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<ShopBagContent, ShopBagItem, ShopShowClothesContent, ShopShowClothesItem>();
}
