/*
 * Ties the shop's pages, detail views and purchase views together. Coin packs are read from the
 * goods table when the panel is initialised, while the role, bag and clothes pages depend on what
 * is owned and are rebuilt from bag replies. Each showing sends a bag request; the reply passes
 * through ShopModule, which updates its bag and then raises the event that the panel joins while
 * enabled. A click on an item opens the matching purchase view, whose reply comes back to
 * OnBought.
 */
#include "economy/shop/ShopPanel.h"

#include "economy/currency/CurrencyModule.h"
#include "economy/shop/ShopContents.h"
#include "economy/shop/ShopItemDetail.h"
#include "economy/shop/ShopModule.h"
#include "economy/shop/bag/ShopBagContent.h"
#include "economy/shop/clothes/ShopBuyClothesListView.h"
#include "economy/shop/clothes/ShopClothesContent.h"
#include "economy/shop/purchase/ShopBuyViews.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "net/protocol/NetManager.h"
#include "objects/logic/player/Player.h"
#include "objects/logic/player/PlayerClothes.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/ShopGoodsConfigData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

namespace {

Ptr<ShopGoodsConfigData> Goods() {
    return DataConfigManager::GetInstance()->GetConfigData<ShopGoodsConfigData>(ConfigDataName::ShopGoods);
}

// Keeps the order of the table's dictionary. `firstItem` is included: with 520010, a row for
// 520009 is left out and one for 520010 stays. The default of 0 lets through every row whose item
// id is not negative.
ShopItems RecordsOf(const ShopGoodsConfigData::Goods& rows, int firstItem = 0) {
    ShopItems records;
    for (const auto& [itemId, row] : rows)
        if (row->ItemId >= firstItem) records.push_back(ShopItemData::FromGoods(*row));
    return records;
}

} // namespace

// The names given for the underscored members leave the underscore out, as "detailPanel" does for
// `_detailPanel`. The name and the member are separate, so renaming one does not rename the other.
void ShopPanel::Describe(engine::Type<ShopPanel>& type) {
    using T = ShopPanel;
    type.Base<CommonPanel>()
        .Field("ShopRoleToggle", &T::ShopRoleToggle)
        .Field("ShopPartToggle", &T::ShopPartToggle)
        .Field("ShopCoinToggle", &T::ShopCoinToggle)
        .Field("ShopDiamondToggle", &T::ShopDiamondToggle)
        .Field("ShopStorageToggle", &T::ShopStorageToggle)
        .Field("ShopRoleView", &T::ShopRoleView)
        .Field("ShopPartView", &T::ShopPartView)
        .Field("ShopStorageView", &T::ShopStorageView)
        .Field("ShopCoinView", &T::ShopCoinView)
        .Field("ShopDiamondView", &T::ShopDiamondView)
        .Field("CloseBtn", &T::CloseBtn)
        .Field("detailPanel", &T::_detailPanel)
        .Field("roleView", &T::_roleView)
        .Field("buyRoleView", &T::_buyRoleView)
        .Field("ShopRoleRoot", &T::ShopRoleRoot)
        .Field("ShopBagRoot", &T::ShopBagRoot)
        .Field("ShopCoinRoot", &T::ShopCoinRoot)
        .Field("buyCoinView", &T::_buyCoinView)
        .Field("ShopClothesRoot", &T::ShopClothesRoot)
        .Field("BuyClothesView", &T::_BuyClothesView)
        .Field("buyClothesCoinListView", &T::_buyClothesCoinListView);
}

void ShopPanel::OnCreated() {
    _detailPanel->Hide();
    CloseBtn->onClick += {this, [this] {
                              PlayUISound(UIAudioEvent::CLOSEWINDOW);
                              OnClose();
                          }};
    WirePage(ShopRoleToggle, ShopRoleView);
    WirePage(ShopPartToggle, ShopPartView);
    WirePage(ShopStorageToggle, ShopStorageView);
    WirePage(ShopCoinToggle, ShopCoinView);
    WirePage(ShopDiamondToggle, ShopDiamondView);

    // On the role page the buy button leads straight to the purchase view, while the background
    // opens the role's own view first. That view's buy event then leads to the same purchase view.
    ShopRoleRoot->ShopItemClickEvent += {this, [this](Ptr<IShopItemData> data) { _buyRoleView->Show(data); }};
    ShopRoleRoot->ShopItemBgClickEvent += {this, [this](Ptr<IShopItemData> data) { _roleView->Show(data); }};
    _roleView->BuyEvent += {this, [this](Ptr<IShopItemData> data) { _buyRoleView->Show(data); }};
    ShopCoinRoot->ShopItemClickEvent += {this, [this](Ptr<IShopItemData> data) { _buyCoinView->Show(data); }};
    ShopClothesRoot->ShopItemClickEvent +=
        {this, [this](Ptr<IShopItemData> data) { _BuyClothesView->Show(data); }};
    // The four purchase views all report through OnBought, so the balances are updated in one
    // place whichever page the purchase began on.
    _buyRoleView->BuyRoleCallBack += {this, &ShopPanel::OnBought};
    _buyCoinView->BuyCoinCallBack += {this, &ShopPanel::OnBought};
    _BuyClothesView->BuyClothesCallBack += {this, &ShopPanel::OnBought};
    _buyClothesCoinListView->BuyClothesListEvent += {this, &ShopPanel::OnBought};
}

// The page is matched to its toggle by hand at first, because the handler runs only on a later
// change. The sound plays only for the toggle that turns on, so moving from one page to another is
// heard once. The handler keeps its own reference to the page.
void ShopPanel::WirePage(const Ref<engine::Toggle>& toggle, const Ref<SceneObject>& page) {
    page->SetActive(toggle->IsOn());
    toggle->onValueChanged += {this, [page](bool on) {
                                   if (on) PlayUISound(UIAudioEvent::SWITCH);
                                   page->SetActive(on);
                               }};
}

void ShopPanel::OnInited() {
    CommonPanel::OnInited();
    ReadCoinData();
}

void ShopPanel::ReadCoinData() { ShopCoinRoot->SetData(RecordsOf(Goods()->GetShopCoinDictionary())); }

// ShopModule raises these events for bag requests made elsewhere too, such as the one at login.
// Joining them here and leaving in OnDisabled means that a disabled panel does not rebuild its
// pages.
void ShopPanel::OnEnabled() {
    ShopModule& shop = RequireModule<ShopModule>();
    shop.OnBagListSuccess += {this, &ShopPanel::OnOfficialBuySuccess};
    shop.OnBagListFail += {this, &ShopPanel::OnBagListFailed};
}

void ShopPanel::OnDisabled() {
    ShopModule& shop = RequireModule<ShopModule>();
    shop.OnBagListSuccess -= {this, &ShopPanel::OnOfficialBuySuccess};
    shop.OnBagListFail -= {this, &ShopPanel::OnBagListFailed};
}

void ShopPanel::OnShow() {
    CommonPanel::OnShow();
    // Sent directly and not through GetBagItems, so the request's type stays at the message's
    // default and no watch for send errors is set up by this call.
    NetManager::GetInstance()->SendCmdRequest(Make<ShopItemList>());
}

// What is owned is taken from this reply's own text, not from the bag in ShopModule. New records
// are made each time, so no `isHas` from an earlier list is carried over; the role page sets it
// again in its refresh.
void ShopPanel::OnOfficialBuySuccess(Ptr<ShopItemListCallbackMessage> msg) {
    const List<int> owned = ShopModule::ParseEquips(msg->equips);
    const Ptr<ShopGoodsConfigData> goods = Goods();
    ShopRoleRoot->SetData(RecordsOf(goods->GetShopRoleDictionary()), owned);
    ShopBagRoot->SetData(OwnedRoleRecords(owned));
    ShopItems clothes;
    // The two tests together keep items from 520010 to 529999, both included. A row for 520005 is
    // dropped by RecordsOf, and one for 530000 by the check in the loop.
    for (const Ptr<IShopItemData>& record :
         RecordsOf(goods->GetShopClothesDictionary(), kOfferedClothesFirst))
        if (record->ItemId <= ShopModule::kClothesLast) clothes.push_back(record);
    ShopClothesRoot->SetData(clothes, owned);
}

// The reply carries whole balances, not differences, so setting them again after ShopModule::OnBuy
// has done so leaves the same amounts. The item lists are not touched here; they change with the
// next bag reply.
void ShopPanel::OnBought(Ptr<ShopRoleBuyCallbackMessage> reply) {
    CurrencyModule& currencies = RequireModule<CurrencyModule>();
    currencies.SetCurrency(CurrencyType::Diamond, reply->cash);
    currencies.SetCurrency(CurrencyType::Coin, reply->money);
}

void ShopPanel::OnBagListFailed(int, const std::string& message) { Alert::ShowWithKey(message); }

void ShopPanel::OnClose() {
    // There may be no player object, and then there are no clothes to restore and the panel just
    // hides.
    if (const Ptr<Player> player = ObjectManager::GetInstance()->GetPlayer())
        player->Clothes().RestoreClothes();
    Hide();
}

} // namespace Script
