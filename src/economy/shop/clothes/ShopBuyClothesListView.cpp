/*
 * Turns the selected clothes that are not owned yet into a single purchase, in two steps. The
 * basket lets the player drop pieces, and confirming it hands the rest to a second list, which
 * shows names and prices and sends one request for all of them. The reply returns to that second
 * list, which updates ownership on the clothes page, saves the outfit there, closes both lists and
 * opens the reveal. In both lists SetData activates the object and then builds the items.
 */
#include "economy/shop/clothes/ShopBuyClothesListView.h"

#include "economy/shop/ShopModule.h"
#include "economy/shop/bag/ShopBagContent.h"
#include "economy/shop/clothes/ShopClothesContent.h"
#include "economy/shop/purchase/Purchase.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/UISound.h"

#include <fmt/ranges.h>

namespace Script {

void ShopBuyClothesListItem::Describe(engine::Type<ShopBuyClothesListItem>& type) {
    using T = ShopBuyClothesListItem;
    type.Field("Pic", &T::Pic)
        .Field("CurrencyPrice", &T::CurrencyPrice)
        .Field("BuyBtn", &T::BuyBtn)
        .Field("CloseBtn", &T::CloseBtn);
}

// Adds click handlers on each call, so it should run once for an item, as CreateView does.
void ShopBuyClothesListItem::SetData(Ptr<IShopItemData> data) {
    _itemData = std::move(data);
    // BuyBtn may be left unset; CloseBtn, Pic and CurrencyPrice are used without a check and must
    // be assigned.
    if (BuyBtn) BuyBtn->onClick += {this, &ShopBuyClothesListItem::OnItemClick};
    CloseBtn->onClick += {this, &ShopBuyClothesListItem::OnClose};
    UpdateView();
}

void ShopBuyClothesListItem::UpdateView() {
    ShowThumb(*Pic, *_itemData);
    CurrencyPrice->SetText(engine::Localization::Number(_itemData->CoinPrice));
}

void ShopBuyClothesListItem::OnClose() {
    PlayUISound(UIAudioEvent::CLICK);
    // Raised before the object is destroyed: the basket's OnItemDestroy still reads the items in
    // its list to find this one and drop its reference, and OnDestroyed clears the event.
    if (CloseEvent) CloseEvent(_itemData);
    Owner()->DestroyNow();
}

void ShopBuyClothesListItem::OnDestroyed() {
    BuyEvent.Clear();
    CloseEvent.Clear();
}

void ShopBuyClothesListView::Describe(engine::Type<ShopBuyClothesListView>& type) {
    using T = ShopBuyClothesListView;
    type.Field("roleItemRenderer", &T::roleItemRenderer)
        .Field("Content", &T::Content)
        .Field("CancleBtn", &T::CancleBtn)
        .Field("ConfirmBtn", &T::ConfirmBtn)
        .Field("CloseBtn", &T::CloseBtn)
        .Field("CoinListView", &T::CoinListView);
}

void ShopBuyClothesListView::OnCreated() {
    ShopList<ShopBuyClothesListItem>::HideTemplate(roleItemRenderer);
    CancleBtn->onClick += {this, &ShopBuyClothesListView::OnCancle};
    ConfirmBtn->onClick += {this, &ShopBuyClothesListView::OnConfirm};
    CloseBtn->onClick += {this, &ShopBuyClothesListView::OnClose};
}

void ShopBuyClothesListView::SetData(ShopItems dataList) {
    _dataList = std::move(dataList);
    // Made active first, so that it is set up before it is filled.
    Owner()->SetActive(true);
    CreateView();
}

void ShopBuyClothesListView::CreateView() {
    _itemList.Build(roleItemRenderer, Content, _dataList,
                    [this](ShopBuyClothesListItem& item, Ptr<IShopItemData> data) {
                        item.SetData(std::move(data));
                        item.CloseEvent += {this, &ShopBuyClothesListView::OnItemDestroy};
                    });
}

void ShopBuyClothesListView::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Owner()->SetActive(false);
}

// Drops the first item with the same ItemId and hides the basket once none is left. With 21 and 22
// in the basket, closing 21 leaves the basket open, and closing 22 then hides it.
void ShopBuyClothesListView::OnItemDestroy(Ptr<IShopItemData> data) {
    List<Ref<ShopBuyClothesListItem>>& items = _itemList.items;
    const auto first = std::ranges::find_if(items, [&](const Ref<ShopBuyClothesListItem>& item) {
        return item->_itemData->ItemId == data->ItemId;
    });
    if (first != items.end()) items.erase(first);
    if (items.empty()) Owner()->SetActive(false);
}

void ShopBuyClothesListView::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    // Gathered from the items still listed, because _dataList keeps the pieces that were taken
    // out.
    ShopItems chosen;
    for (const Ref<ShopBuyClothesListItem>& item : _itemList.items)
        if (item) chosen.push_back(item->_itemData);
    CoinListView->SetData(chosen);
}

void ShopBuyClothesCoinListItem::Describe(engine::Type<ShopBuyClothesCoinListItem>& type) {
    type.Field("CurrencyPrice", &ShopBuyClothesCoinListItem::CurrencyPrice)
        .Field("ItemName", &ShopBuyClothesCoinListItem::ItemName);
}

void ShopBuyClothesCoinListItem::SetData(Ptr<IShopItemData> data) {
    _itemData = std::move(data);
    UpdateView();
}

void ShopBuyClothesCoinListItem::UpdateView() {
    ItemName->SetText(Translated(_itemData->Name));
    CurrencyPrice->SetText(engine::Localization::Number(_itemData->CoinPrice));
}

void ShopBuyClothesCoinListView::Describe(engine::Type<ShopBuyClothesCoinListView>& type) {
    using T = ShopBuyClothesCoinListView;
    type.Field("roleItemRenderer", &T::roleItemRenderer)
        .Field("Content", &T::Content)
        .Field("ClothesContentView", &T::ClothesContentView)
        .Field("CancleBtn", &T::CancleBtn)
        .Field("ConfirmBtn", &T::ConfirmBtn)
        .Field("CloseBtn", &T::CloseBtn)
        .Field("ShowClothesContent", &T::ShowClothesContent)
        .Field("BuyClothesListView", &T::BuyClothesListView);
}

void ShopBuyClothesCoinListView::OnCreated() {
    ShopList<ShopBuyClothesCoinListItem>::HideTemplate(roleItemRenderer);
    CancleBtn->onClick += {this, &ShopBuyClothesCoinListView::OnCancle};
    ConfirmBtn->onClick += {this, &ShopBuyClothesCoinListView::OnConfirm};
    CloseBtn->onClick += {this, &ShopBuyClothesCoinListView::OnClose};
}

// The purchase handlers are joined only while this list is enabled, and OnDisabled must leave with
// the same pair.
void ShopBuyClothesCoinListView::OnEnabled() {
    JoinPurchaseEvents(this, &ShopBuyClothesCoinListView::OnBuySuccess,
                       &ShopBuyClothesCoinListView::OnBuyFailed);
}

void ShopBuyClothesCoinListView::OnDisabled() {
    LeavePurchaseEvents(this, &ShopBuyClothesCoinListView::OnBuySuccess,
                        &ShopBuyClothesCoinListView::OnBuyFailed);
}

void ShopBuyClothesCoinListView::SetData(ShopItems dataList) {
    _dataList = std::move(dataList);
    Owner()->SetActive(true);
    CreateView();
}

void ShopBuyClothesCoinListView::CreateView() {
    _itemList.Build(
        roleItemRenderer, Content, _dataList,
        [](ShopBuyClothesCoinListItem& item, Ptr<IShopItemData> data) { item.SetData(std::move(data)); });
}

void ShopBuyClothesCoinListView::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    // A purchase names goods by GoodsId, not by ItemId. Goods 7 and 9 go out together as the one
    // string "7,9".
    List<int> goods;
    for (const Ptr<IShopItemData>& data : _dataList) goods.push_back(data->GoodsId);
    SendPurchase(fmt::format("{}", fmt::join(goods, ",")));
}

void ShopBuyClothesCoinListView::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Owner()->SetActive(false);
}

// The order matters: the new ids must reach the page before RefreshItem, and RefreshItem must run
// before OnSave. RefreshItem writes the owned flags that OnSave reads; with the old flags OnSave
// would take the bought pieces for missing and open the basket again instead of sending the
// outfit.
void ShopBuyClothesCoinListView::OnBuySuccess(Ptr<ShopRoleBuyCallbackMessage> reply) {
    if (BuyClothesListEvent) BuyClothesListEvent(reply);
    ClothesContentView->SetIdList(ShopModule::ParseEquips(reply->equips));
    ClothesContentView->RefreshItem();
    ClothesContentView->OnSave();
    Owner()->SetActive(false);
    BuyClothesListView->Owner()->SetActive(false);
    // Hiding the list leaves _dataList as it was, so the reveal gets the same pieces that
    // OnConfirm sent.
    ShowClothesContent->SetData(_dataList);
}

void ShopBuyClothesCoinListView::OnBuyFailed(int code, const std::string& text) {
    ShowPurchaseRefusal(code, text);
}

} // namespace Script
