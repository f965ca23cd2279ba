/*
 * Runs the page of owned roles and a list of clothes to be confirmed one by one. On the bag page,
 * a role's toggle previews it in the mirror, and the use button sends the chosen role to
 * AccountModule, whose success or failure event brings up an alert. The clothes list removes each
 * item as it is confirmed and hides itself with the last one. Both lists are built by ShopList,
 * and the items report to their page through events that carry the record.
 */
#include "economy/shop/bag/ShopBagContent.h"

#include "account/AccountModule.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/messages/RoleData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

void ShopBagItem::Describe(engine::Type<ShopBagItem>& type) {
    type.Field("ModelName", &ShopBagItem::ModelName)
        .Field("ModelImg", &ShopBagItem::ModelImg)
        .Field("BuyBtn", &ShopBagItem::BuyBtn);
}

void ShopBagItem::SetData(Ptr<IShopItemData> data) {
    // The handler reads `_itemData` when the toggle changes, so it can be added before the record
    // is stored. Like the other items, this one is to be filled only once, as each call adds a
    // handler.
    BuyBtn->onValueChanged += {this, [this](bool) { BuyEvent(_itemData); }};
    _itemData = std::move(data);
    ModelName->SetText(Translated(_itemData->Name));
    ShowThumb(*ModelImg, *_itemData);
}

bool ShopBagItem::GetIsOn() const { return BuyBtn->IsOn(); }

void ShopBagContent::Describe(engine::Type<ShopBagContent>& type) {
    using T = ShopBagContent;
    type.Field("roleItemRenderer", &T::roleItemRenderer)
        .Field("Content", &T::Content)
        .Field("UseBtn", &T::UseBtn)
        .Field("MirrorObj", &T::MirrorObj);
}

void ShopBagContent::OnCreated() {
    ShopList<ShopBagItem>::HideTemplate(roleItemRenderer);
    UseBtn->onClick += {this, &ShopBagContent::OnUse};
}

void ShopBagContent::OnEnabled() {
    AccountModule& accounts = RequireModule<AccountModule>();
    accounts.UpdatePlayerSuccessEvent += {this, &ShopBagContent::OnSaved};
    accounts.UpdatePlayerFailedEvent += {this, &ShopBagContent::OnRefused};
    // The default stays if there is no account, no role data or an empty role image. Otherwise the
    // stored text decides: "510003" previews 510003, while "1" is replaced by the base role's id.
    int role = kDefaultRole;
    if (const Ptr<AccountInfo> account = accounts.CurrentAccount;
        account && account->roleData && !account->roleData->roleImg.empty()) {
        // A stored role image of 1 is the base role.
        const int stored = engine::unicode::ParseInt(account->roleData->roleImg).value_or(0);
        role = stored == 1 ? Net::RoleData::kDefaultRole : stored;
    }
    Preview(role);
    ShowUsable();
}

// Reads the toggles as they are now and keeps no choice of its own. An empty list has no toggle
// on, so the button is disabled then too.
void ShopBagContent::ShowUsable() {
    // The worn role shows until one is chosen, and there is nothing to use before that.
    UseBtn->SetInteractable(
        std::ranges::any_of(_itemList.items, [](const Ref<ShopBagItem>& item) { return item->GetIsOn(); }));
}

// Closes the mirror that Preview opened and leaves the account events, so a save answered after
// the page is gone raises no alert from here.
void ShopBagContent::OnDisabled() {
    RequireModule<DrassingMirror>().CloseMirror();
    MirrorObj->SetActive(false);
    AccountModule& accounts = RequireModule<AccountModule>();
    accounts.UpdatePlayerSuccessEvent -= {this, &ShopBagContent::OnSaved};
    accounts.UpdatePlayerFailedEvent -= {this, &ShopBagContent::OnRefused};
}

// The outfit is the same for every role, so only the role differs between previews. It is copied
// into a List, the form passed to OpenMirror.
void ShopBagContent::Preview(int roleId) {
    const auto& outfit = Net::RoleData::nudeModeClothes;
    RequireModule<DrassingMirror>().OpenMirror(roleId, List<int>(outfit.begin(), outfit.end()), "Idle");
    MirrorObj->SetActive(true);
}

void ShopBagContent::SetData(ShopItems dataList) {
    _dataList = std::move(dataList);
    _itemList.Build(roleItemRenderer, Content, _dataList, [this](ShopBagItem& item, Ptr<IShopItemData> data) {
        item.SetData(std::move(data));
        item.BuyEvent += {this, [this](Ptr<IShopItemData> chosen) {
                              Preview(chosen->ItemId);
                              ShowUsable();
                          }};
    });
}

// Sends one request for each item whose toggle is on; with none on, only the click is heard. The
// page itself does not change here, and the answer comes to OnSaved or OnRefused.
void ShopBagContent::OnUse() {
    PlayUISound(UIAudioEvent::CLICK);
    for (const Ref<ShopBagItem>& item : _itemList.items)
        if (item->GetIsOn())
            RequireModule<AccountModule>().SetPlayerRole(std::to_string(item->_itemData->ItemId));
}

void ShopBagContent::OnSaved(Ptr<AccountInfo>) { Alert::ShowWithKey(Translated("role_shop_save_success")); }

void ShopBagContent::OnRefused(int code, const std::string&) { Alert::ShowWithKey(std::to_string(code)); }

void ShopShowClothesItem::Describe(engine::Type<ShopShowClothesItem>& type) {
    type.Field("ConfrimBtn", &ShopShowClothesItem::ConfrimBtn).Field("Pic", &ShopShowClothesItem::Pic);
}

void ShopShowClothesItem::SetData(Ptr<IShopItemData> data) {
    ConfrimBtn->onClick += {this, [this] {
                                PlayUISound(UIAudioEvent::CLICK);
                                ConfirmEvent(_itemData);
                            }};
    _itemData = std::move(data);
    ShowThumb(*Pic, *_itemData);
    // Has to follow ShowThumb, because the native size is taken from the sprite the image holds at
    // that moment.
    Pic->SetNativeSize();
}

void ShopShowClothesContent::Describe(engine::Type<ShopShowClothesContent>& type) {
    using T = ShopShowClothesContent;
    type.Field("roleItemRenderer", &T::roleItemRenderer)
        .Field("Root", &T::Root)
        .Field("EffectTrans", &T::EffectTrans);
}

// Activating the owner at the end brings the list back after OnConfirm has hidden it with its last
// item.
void ShopShowClothesContent::SetData(ShopItems dataList) {
    _dataList = std::move(dataList);
    _itemList.Build(roleItemRenderer, Root, _dataList,
                    [this](ShopShowClothesItem& item, Ptr<IShopItemData> data) {
                        item.SetData(std::move(data));
                        item.ConfirmEvent += {this, &ShopShowClothesContent::OnConfirm};
                    });
    Owner()->SetActive(true);
}

void ShopShowClothesContent::OnConfirm(Ptr<IShopItemData> data) {
    // Counted before the removal, so 1 means that the item being confirmed is the last. With three
    // items, the first two confirmations leave the list open and the third hides it.
    if (_itemList.items.Count() == 1) Owner()->SetActive(false);
    List<Ref<ShopShowClothesItem>>& items = _itemList.items;
    // Items are matched by item id, so if two share one, the first in the list goes. When none
    // matches, nothing is destroyed.
    const auto first = std::ranges::find_if(
        items, [&](const Ref<ShopShowClothesItem>& item) { return item->_itemData->ItemId == data->ItemId; });
    if (first == items.end()) return;
    (*first)->Owner()->DestroyNow();
    // The list must drop the destroyed item, or the count above would never come down to 1 and
    // later searches would reach a dead item.
    items.erase(first);
}

// The turn is a fixed angle per frame, so its speed follows the frame rate. It is multiplied on
// the right, which turns the effect about its own z axis whatever its present rotation. The effect
// is optional.
void ShopShowClothesContent::OnFrame() {
    if (EffectTrans)
        EffectTrans->SetLocalRotation(EffectTrans->LocalRotation() *
                                      engine::FromEuler({0, 0, kTurnPerFrame}));
}

} // namespace Script
