/*
 * Shows one goods record in a detail view and reports a failed send while a purchase is pending.
 * Pressing the buy button sends nothing itself; it only starts listening for send errors. That
 * listening ends when the view is hidden, when a result is handed in through HandleBuyResult, or
 * with the first error.
 */
#include "economy/shop/ShopItemDetail.h"

#include "core/events/UIEventTrigger.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"

namespace Script {

void ShopItemDetail::Describe(engine::Type<ShopItemDetail>& type) {
    using T = ShopItemDetail;
    type.Field("CurrencyIcon", &T::CurrencyIcon)
        .Field("ThumbImage", &T::ThumbImage)
        .Field("PriceText", &T::PriceText)
        .Field("DescText", &T::DescText)
        .Field("NameText", &T::NameText)
        .Field("BuyButton", &T::BuyButton)
        .Field("CloseCollider", &T::CloseCollider);
}

void ShopItemDetail::OnCreated() {
    BuyButton->onClick += {this, &ShopItemDetail::OnBuy};
    // Assigned, not added as for the buy button, so this handler takes the place of what the
    // trigger held.
    UIEventTrigger::Get(CloseCollider)->onClick = {this, [this](Ref<SceneObject>) { Hide(); }};
}

void ShopItemDetail::Show(Ptr<IShopItemData> data) {
    Show();
    SetData(std::move(data));
}

void ShopItemDetail::SetData(Ptr<IShopItemData> data) {
    _shopItemData = std::move(data);
    PriceText->SetText(engine::Localization::Number(_shopItemData->CoinPrice));
    DescText->SetText(_shopItemData->Desc);
    NameText->SetText(_shopItemData->Name);
    ShowThumb(*ThumbImage, *_shopItemData);
}

// ShopPanel calls this while it is being created, before any purchase, so the removal also runs
// when nothing was added.
void ShopItemDetail::Hide() {
    Owner()->SetActive(false);
    StopListening();
}

void ShopItemDetail::OnBuy() {
    // Removing first keeps a single subscription however often the button is pressed, so one
    // failed send raises one alert.
    StopListening();
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &ShopItemDetail::OnSendError};
}

// The result itself is ignored: success and failure both just take the waiting prompt away and end
// the listening.
void ShopItemDetail::HandleBuyResult(bool) {
    PromptRotation::Hide();
    StopListening();
}

void ShopItemDetail::OnSendError() {
    Alert::ShowWithKey(NetManager::GetInstance()->SendErrorTerm(), AlertShowType::OK_Cancel);
    StopListening();
    PromptRotation::Hide();
}

void ShopItemDetail::StopListening() {
    NetManager::GetInstance()->NetworkSendErrorEvent -= {this, &ShopItemDetail::OnSendError};
}

} // namespace Script
