/*
 * Sends purchase requests and words their refusals; SendPurchase returns nothing, so views learn
 * the outcome through the events that JoinPurchaseEvents connects.
 */
#include "economy/shop/purchase/Purchase.h"

#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/Alert.h"

namespace Script {

void SendPurchase(const std::string& goodsIds) {
    auto request = Make<ShopRoleBuy>();
    request->idStr = goodsIds;
    NetManager::GetInstance()->SendCmdRequest(request);
}

void ShowPurchaseRefusal(int code, const std::string& text) {
    Alert::ShowWithKey(NetError::GetTranslateErrorMessage(code, text));
}

} // namespace Script
