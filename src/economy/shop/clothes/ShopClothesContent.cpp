/*
 * Lets the player try clothes on the mirror and save the result as the account's outfit. A click
 * on an item's background flips its selection and reaches the page, which keeps one piece per slot
 * in currentClothes and redraws the mirror. Default parts fill the slots that have no piece.
 * Saving opens the basket if a selected piece is not owned, and otherwise sends the whole outfit
 * to the server. The outfit is also kept in the preferences under a key for the account, written
 * when the page is disabled and read back when the items are built.
 */
#include "economy/shop/clothes/ShopClothesContent.h"

#include "account/AccountModule.h"
#include "economy/shop/clothes/ShopBuyClothesListView.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/files/Preferences.h"
#include "engine/text/Localization.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/messages/RoleData.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/ShopGoodsConfigData.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"
#include <fmt/ranges.h>

namespace Script {

namespace unicode = engine::unicode;
using engine::Preferences;

void ShopClothesItem::Describe(engine::Type<ShopClothesItem>& type) {
    using T = ShopClothesItem;
    type.Field("NameLabel", &T::NameLabel)
        .Field("Pic", &T::Pic)
        .Field("CurrencyPrice", &T::CurrencyPrice)
        .Field("BuyBtn", &T::BuyBtn)
        .Field("BgBtn", &T::BgBtn)
        .Field("OwnBgImg", &T::OwnBgImg)
        .Field("SelectImg", &T::SelectImg);
}

void ShopClothesItem::SetData(Ptr<IShopItemData> data) {
    // The handlers are added on each call, so an item should be filled once.
    BuyBtn->onClick += {this, &ShopClothesItem::OnBuyClick};
    BgBtn->onClick += {this, &ShopClothesItem::OnBgClick};
    _itemData = std::move(data);
    UpdateView();
}

void ShopClothesItem::UpdateView() {
    NameLabel->SetText(Translated(_itemData->Name));
    ShowThumb(*Pic, *_itemData);
    CurrencyPrice->SetText(engine::Localization::Number(_itemData->CoinPrice));
    ShowSelection();
}

void ShopClothesItem::OnBgClick() {
    PlayUISound(UIAudioEvent::SWITCH);
    // The selection flips before the event is raised, so listeners receive the new state.
    ChangeBg();
    BgClickEvent(_itemData, isSelect);
}

void ShopClothesItem::OnBuyClick() {
    PlayUISound(UIAudioEvent::CLICK);
    BuyEvent(_itemData);
}

void ShopClothesItem::ChangeBg() {
    isSelect = !isSelect;
    ShowSelection();
}

// Clears the selection without raising BgClickEvent; the caller has to change the outfit itself,
// as OnReset does.
void ShopClothesItem::Reset() {
    isSelect = false;
    ShowSelection();
}

void ShopClothesItem::ShowSelection() const { SelectImg->Owner()->SetActive(isSelect); }

void ShopClothesItem::SetOwn() { ShowOwned(true); }

void ShopClothesItem::SetNotOwn() { ShowOwned(false); }

// The buy button and the owned mark exclude each other. The price is hidden through its parent
// object, so whatever else sits under that parent goes with it.
void ShopClothesItem::ShowOwned(bool owned) const {
    BuyBtn->Owner()->SetActive(!owned);
    OwnBgImg->Owner()->SetActive(owned);
    // What is owned has no price any more.
    CurrencyPrice->Owner()->Parent()->SetActive(!owned);
}

void ShopClothesItem::OnDestroyed() {
    BuyEvent.Clear();
    BgClickEvent.Clear();
}

void ShopClothesContent::Describe(engine::Type<ShopClothesContent>& type) {
    using T = ShopClothesContent;
    type.Field("roleItemRenderer", &T::roleItemRenderer)
        .Field("Content", &T::Content)
        .Field("ResetBtn", &T::ResetBtn)
        .Field("SaveBtn", &T::SaveBtn)
        .Field("BuyListView", &T::BuyListView);
}

void ShopClothesContent::OnCreated() {
    const auto& nude = Net::RoleData::nudeModeClothes;
    nudeModeClothes.assign(nude.begin(), nude.end());
    ShopList<ShopClothesItem>::HideTemplate(roleItemRenderer);
    ResetBtn->onClick += {this, [this] {
                              PlayUISound(UIAudioEvent::CLICK);
                              OnReset();
                          }};
    SaveBtn->onClick += {this, [this] {
                             PlayUISound(UIAudioEvent::CLICK);
                             OnSave();
                         }};
    // Routes the replies to ShopRoleSave to ProcessMessage and ProcessError, by way of GetCmdId.
    NetManager::GetInstance()->RegisterHandler(this);
}

void ShopClothesContent::OnEnabled() {
    // The page can be enabled before SetData has filled the outfit; the mirror then shows the
    // default parts.
    if (currentClothes.empty()) currentClothes = nudeModeClothes;
    Preview("Idle");
}

void ShopClothesContent::OnDisabled() {
    RequireModule<DrassingMirror>().CloseMirror();
    // Default parts are stored along with the chosen pieces, so the string describes the complete
    // outfit, for example "510011,510022".
    Preferences::SetString(StoredKey(), fmt::format("{}", fmt::join(currentClothes, ",")));
}

std::string ShopClothesContent::StoredKey() const {
    return std::string(kStoredOutfit) + RequireModule<AccountModule>().GetId();
}

void ShopClothesContent::Preview(const std::string& animationName) const {
    RequireModule<DrassingMirror>().OpenMirror(kBaseRole, currentClothes, animationName);
}

void ShopClothesContent::SetData(ShopItems dataList, List<int> idList) {
    _itemIdList = std::move(idList);
    _dataList = std::move(dataList);
    CreateView();
}

// Builds the items first, because restoring the stored outfit has to find them in order to mark
// them as selected.
void ShopClothesContent::CreateView() {
    _itemList.Build(roleItemRenderer, Content, _dataList,
                    [this](ShopClothesItem& item, Ptr<IShopItemData> data) {
                        item.SetData(std::move(data));
                        item.BuyEvent += {this, &ShopClothesContent::OnShopItemClick};
                        item.BgClickEvent += {this, &ShopClothesContent::OnShopBgItemClick};
                    });

    const std::string key = StoredKey();
    if (!Preferences::Has(key)) {
        // A missing key and an empty string both mean that no outfit is stored, and both give the
        // default parts.
        Preferences::SetString(key, "");
        currentClothes = nudeModeClothes;
    } else if (const std::string stored = Preferences::GetString(key); stored.empty()) {
        currentClothes = nudeModeClothes;
    } else {
        currentClothes.clear();
        // A piece that is no number stays in the outfit as 0, which matches nothing.
        for (const std::string& piece : unicode::Split(stored, ","))
            currentClothes.push_back(unicode::ParseInt(piece).value_or(0));
        // Ids without an item on the page, such as default parts, stay in the outfit but select
        // nothing. ChangeBg is a toggle, so this relies on the items starting unselected.
        for (const int id : currentClothes) {
            const auto item = std::ranges::find_if(_itemList.items, [id](const Ref<ShopClothesItem>& each) {
                return each->_itemData->ItemId == id;
            });
            if (item != _itemList.items.end()) (*item)->ChangeBg();
        }
    }
    RefreshItem();
}

// Copies ownership from _itemIdList to the items' look and to isHas in their data. OnSave reads
// isHas, so this has to run after each change to the id list.
void ShopClothesContent::RefreshItem() {
    for (const Ref<ShopClothesItem>& item : _itemList.items) {
        const bool owned = item->CheckIsHas(_itemIdList);
        owned ? item->SetOwn() : item->SetNotOwn();
        item->SetIsHasData(owned);
    }
}

// Keeps at most one selected piece per slot. The slot is the last digit of the id: with 510013
// selected, a click on 510023 finds 3 for both, deselects 510013 and puts the default part of slot
// 3 back, and PutOnClothesByItemId then swaps that part for 510023. A click on 510024 would leave
// 510013 on. The clicked item has already flipped itself, so it is skipped here and its new state
// comes in as selected.
void ShopClothesContent::OnShopBgItemClick(Ptr<IShopItemData> data, bool selected) {
    const int clicked = data->ItemId;
    for (const Ref<ShopClothesItem>& item : List<Ref<ShopClothesItem>>(_itemList.items)) {
        const int id = item->_itemData->ItemId;
        if (item->GetSelectState() && SlotOf(id) == SlotOf(clicked) && id != clicked) {
            item->ChangeBg();
            DischargeClothesByItemId(id);
        }
    }
    selected ? PutOnClothesByItemId(clicked) : DischargeClothesByItemId(clicked);
}

void ShopClothesContent::PutOnClothesByItemId(int itemId) {
    currentClothes.push_back(itemId);
    const auto goods =
        DataConfigManager::GetInstance()->GetConfigData<ShopGoodsConfigData>(ConfigDataName::ShopGoods);
    const Ptr<ShopGoodsConfigItem> row = goods->GetShopClothesDataByItemId(itemId);
    // Without a goods row, or with an empty pose in it, the model stands idle.
    const std::string pose = row && !row->Pose.empty() ? row->Pose : "Idle";
    Preview(pose);
    // The default part of the same slot gives way to the new piece, and the mirror is drawn again
    // without it.
    for (const int nude : nudeModeClothes)
        if (SlotOf(nude) == SlotOf(itemId)) {
            currentClothes.Remove(nude);
            Preview(pose);
        }
}

void ShopClothesContent::DischargeClothesByItemId(int itemId) {
    currentClothes.Remove(itemId);
    Preview("Idle");
    // An emptied slot gets its default part back, so the model is not left with a gap there.
    for (const int nude : nudeModeClothes)
        if (SlotOf(nude) == SlotOf(itemId)) {
            currentClothes.push_back(nude);
            Preview("Idle");
        }
}

void ShopClothesContent::OnReset() {
    currentClothes = nudeModeClothes;
    Preview("Idle");
    for (const Ref<ShopClothesItem>& item : _itemList.items) item->Reset();
}

// Either opens the basket or sends the outfit, never both. After the basket is opened nothing is
// saved until OnSave runs again, which the purchase confirmation does on success. Default parts
// are not checked for ownership, since only items on the page are looked at.
void ShopClothesContent::OnSave() {
    ShopItems missing;
    for (const Ref<ShopClothesItem>& item : _itemList.items)
        if (item->GetSelectState() && !item->GetIsHas()) missing.push_back(item->_itemData);
    if (!missing.empty()) return BuyListView->SetData(missing);
    auto request = Make<ShopRoleSave>();
    request->equips = fmt::format("{}", fmt::join(currentClothes, ","));
    NetManager::GetInstance()->SendCmdRequest(request);
}

void ShopClothesContent::OnShopItemClick(Ptr<IShopItemData> data) {
    if (ShopItemClickEvent) ShopItemClickEvent(data);
}

// The reply's content is not read: the local account takes currentClothes as its outfit and the
// base role as its image, since the clothes are worn on that role. Without an account or role data
// only the message is shown.
void ShopClothesContent::ProcessMessage(const engine::Json*) {
    Alert::ShowWithKey(Translated("role_shop_save_success"));
    if (const Ptr<AccountInfo> account = RequireModule<AccountModule>().CurrentAccount;
        account && account->roleData) {
        account->roleData->SetRoleEquip(currentClothes);
        account->roleData->SetRoleImg(std::to_string(kBaseRole));
    }
}

bool ShopClothesContent::ProcessError(int code, const std::string& errorMessage) {
    Alert::ShowWithKey("ShopRoleSave_Error:" + NetError::GetTranslateErrorMessage(code, errorMessage));
    return false;
}

} // namespace Script
