#pragma once

#include "economy/shop/ShopModule.h"

namespace Script {

/// Sends a purchase of the goods ids, decimal and joined by commas. The server decides whether it can be
/// paid.
void SendPurchase(const std::string& goodsIds);
/// The shared alert with the server's reason, in the player's language where the game knows the code.
void ShowPurchaseRefusal(int code, const std::string& text);

/// A view follows the shop module's purchase results only while it is active.
template <class View>
void JoinPurchaseEvents(View* view, void (View::*succeeded)(Ptr<ShopRoleBuyCallbackMessage>),
                        void (View::*failed)(int, const std::string&)) {
    if (!GameManager::GetInstance()) return;
    ShopModule& shop = RequireModule<ShopModule>();
    shop.OnBuySuccess += {view, succeeded};
    shop.OnBuyFail += {view, failed};
}

template <class View>
void LeavePurchaseEvents(View* view, void (View::*succeeded)(Ptr<ShopRoleBuyCallbackMessage>),
                         void (View::*failed)(int, const std::string&)) {
    if (!GameManager::GetInstance()) return;
    ShopModule& shop = RequireModule<ShopModule>();
    shop.OnBuySuccess -= {view, succeeded};
    shop.OnBuyFail -= {view, failed};
}

} // namespace Script
