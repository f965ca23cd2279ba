/*
 * Fills the role page and the coin page with one item per record and passes the items' clicks
 * upward. An item raises its own event with its record; the page joins that event while the list
 * is built and raises an event of its own, which ShopPanel answers. The use button is the
 * exception, as the role page hands its role straight to AccountModule. Filling a role item does
 * not decide whether it is owned or worn: RefreshItem sets that afterwards, from the id list and
 * the account's worn role.
 */
#include "economy/shop/ShopContents.h"

#include "account/AccountModule.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/UISound.h"

namespace Script {

void ShopRoleItem::Describe(engine::Type<ShopRoleItem>& type) {
    using T = ShopRoleItem;
    type.Field("NameLabel", &T::NameLabel)
        .Field("Pic", &T::Pic)
        .Field("CurrencyIcon", &T::CurrencyIcon)
        .Field("CurrencyPrice", &T::CurrencyPrice)
        .Field("BuyBtn", &T::BuyBtn)
        .Field("BgBtn", &T::BgBtn)
        .Field("OwnBgImg", &T::OwnBgImg)
        .Field("UseBtn", &T::UseBtn)
        .Field("InUseObj", &T::InUseObj);
}

// Adds click handlers and removes none, so an item is to be filled once; ShopList::Build makes a
// new copy for each record. The handlers read `_itemData` when clicked, not when they are added.
void ShopRoleItem::SetData(Ptr<IShopItemData> data) {
    _itemData = std::move(data);
    BuyBtn->onClick += {this, [this] {
                            PlayUISound(UIAudioEvent::CLICK);
                            BuyEvent(_itemData);
                        }};
    BgBtn->onClick += {this, [this] {
                           PlayUISound(UIAudioEvent::CLICK);
                           BgClickEvent(_itemData);
                       }};
    // The use button is optional, and SetWorn makes the same test.
    if (UseBtn)
        UseBtn->onClick += {this, [this] {
                                PlayUISound(UIAudioEvent::CLICK);
                                UseEvent(_itemData);
                            }};
    NameLabel->SetText(Translated(_itemData->Name));
    ShowThumb(*Pic, *_itemData);
    CurrencyPrice->SetText(engine::Localization::Number(_itemData->CoinPrice));
}

// Also writes `isHas` into the record, which SetWorn reads, so this has to run first. The price's
// parent object is switched, not just its text, so whatever else sits under that parent disappears
// with it.
void ShopRoleItem::SetOwned(bool owned) {
    BuyBtn->Owner()->SetActive(!owned);
    OwnBgImg->Owner()->SetActive(owned);
    // What is owned has no price any more.
    CurrencyPrice->Owner()->Parent()->SetActive(!owned);
    _itemData->isHas = owned;
}

// An item that is not owned shows neither the button nor the mark. An owned one shows `InUseObj`
// if it is worn and `UseBtn` if it is not, never both.
void ShopRoleItem::SetWorn(bool worn) {
    if (UseBtn) UseBtn->Owner()->SetActive(_itemData->isHas && !worn);
    if (InUseObj) InUseObj->SetActive(_itemData->isHas && worn);
}

void ShopRoleItem::OnDestroyed() {
    BuyEvent.Clear();
    BgClickEvent.Clear();
    UseEvent.Clear();
}

void ShopRoleContent::Describe(engine::Type<ShopRoleContent>& type) {
    type.Field("roleItemRenderer", &ShopRoleContent::roleItemRenderer)
        .Field("Content", &ShopRoleContent::Content);
}

// Both lists must be stored before the build and the refresh, which read them. If `idList` holds
// only 510002, the item for 510001 keeps its price and buy button, and the one for 510002 gets the
// owned mark.
void ShopRoleContent::SetData(ShopItems dataList, List<int> idList) {
    _dataList = std::move(dataList);
    _itemIdList = std::move(idList);
    _itemList.Build(
        roleItemRenderer, Content, _dataList, [this](ShopRoleItem& item, Ptr<IShopItemData> data) {
            item.SetData(std::move(data));
            item.BuyEvent += {this, [this](Ptr<IShopItemData> chosen) { ShopItemClickEvent(chosen); }};
            item.BgClickEvent += {this, [this](Ptr<IShopItemData> chosen) { ShopItemBgClickEvent(chosen); }};
            item.UseEvent +=
                {this, [](Ptr<IShopItemData> chosen) {
                     RequireModule<AccountModule>().SetPlayerRole(std::to_string(chosen->ItemId));
                 }};
        });
    RefreshItem();
}

// Compares by item id, not goods id. It only changes the existing items, so it can be called at
// any time; before the first SetData the list is empty and nothing happens.
void ShopRoleContent::RefreshItem() {
    const int worn = RequireModule<AccountModule>().GetWornRole();
    for (const Ref<ShopRoleItem>& item : _itemList.items) {
        item->SetOwned(_itemIdList.Contains(item->_itemData->ItemId));
        item->SetWorn(item->_itemData->ItemId == worn);
    }
}

// The worn mark moves once the server has taken the new role, whichever page asked for it.
void ShopRoleContent::OnEnabled() {
    RequireModule<AccountModule>().UpdatePlayerSuccessEvent += {this, &ShopRoleContent::OnRoleSaved};
    // Saves made while the page was disabled were not heard here, so the marks are brought up to
    // date on return.
    RefreshItem();
}

void ShopRoleContent::OnDisabled() {
    RequireModule<AccountModule>().UpdatePlayerSuccessEvent -= {this, &ShopRoleContent::OnRoleSaved};
}

void ShopCoinItem::Describe(engine::Type<ShopCoinItem>& type) {
    using T = ShopCoinItem;
    type.Field("DiamondNum", &T::DiamondNum)
        .Field("CoinNum", &T::CoinNum)
        .Field("BuyBtn", &T::BuyBtn)
        .Field("BuyBgBtn", &T::BuyBgBtn)
        .Field("Pic", &T::Pic);
}

void ShopCoinItem::SetData(Ptr<IShopItemData> data) {
    _itemData = std::move(data);
    // The buy button and the background do the same thing here, unlike on a role item, where the
    // background has its own event.
    for (const Ref<engine::Button>& button : {BuyBtn, BuyBgBtn})
        button->onClick += {this, [this] {
                                PlayUISound(UIAudioEvent::CLICK);
                                BuyEvent(_itemData);
                            }};
    DiamondNum->SetText(engine::Localization::Number(_itemData->DiamondPrice));
    CoinNum->SetText(_itemData->Name);
    if (Pic) ShowThumb(*Pic, *_itemData);
}

void ShopCoinContent::Describe(engine::Type<ShopCoinContent>& type) {
    type.Field("roleItemRenderer", &ShopCoinContent::roleItemRenderer)
        .Field("Content", &ShopCoinContent::Content);
}

// No refresh follows the build as on the role page, because a coin pack has no owned or worn state
// here.
void ShopCoinContent::SetData(ShopItems dataList) {
    _dataList = std::move(dataList);
    _itemList.Build(
        roleItemRenderer, Content, _dataList, [this](ShopCoinItem& item, Ptr<IShopItemData> data) {
            item.SetData(std::move(data));
            item.BuyEvent += {this, [this](Ptr<IShopItemData> chosen) { ShopItemClickEvent(chosen); }};
        });
}

} // namespace Script
