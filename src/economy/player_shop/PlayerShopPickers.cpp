/*
 * Shows saved block groups as tiles in two views: one picks groups from the library for sale, the
 * other shows a list of picked groups and lets them be removed. Both copy their tiles from a
 * hidden template and listen to the events of those tiles. The library view works on its own copy
 * of the selection and hands it out through ConfirmEvent, while the other view reads the caller's
 * list through a pointer. Groups are told apart by the name of their picture throughout, not by
 * object identity, so groups freshly loaded from storage still match those selected earlier.
 */
#include "economy/player_shop/PlayerShopPickers.h"

#include "economy/player_shop/PlayerShopItems.h"
#include "engine/files/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

// Compares names alone, so two groups that share a picture count as the same one in selections and
// in the tests for change.
bool HasSameImage(const std::string& name, const GroupList& list) {
    return std::ranges::any_of(
        list, [&](const Ptr<GroupBlockUserDataItem>& group) { return group->Thumb == name; });
}

void PlayerShopSellLibItem::Describe(engine::Type<PlayerShopSellLibItem>& type) {
    type.Field("Thumb", &PlayerShopSellLibItem::Thumb)
        .Field("DelBtn", &PlayerShopSellLibItem::DelBtn)
        .Field("toggle", &PlayerShopSellLibItem::toggle);
}

void PlayerShopSellLibItem::OnCreated() {
    // Both controls are optional, as one tile type serves both views.
    if (DelBtn) DelBtn->onClick += {this, &PlayerShopSellLibItem::OnDelBtn};
    if (toggle) toggle->onValueChanged += {this, &PlayerShopSellLibItem::OnClick};
}

void PlayerShopSellLibItem::OnDestroyed() {
    // Drops the listeners along with the tile, so that a destroyed tile reports nothing more to
    // its view.
    SellLibItemSelectedEvent.Clear();
    DelEvent.Clear();
}

void PlayerShopSellLibItem::InitView() {
    // Emptied first, so that a tile given new data does not keep its former picture. The picture's
    // object is active only if the name is plain and ShowPicture succeeds; for another name no
    // path is built at all.
    Thumb->SetSprite(nullptr);
    Thumb->Owner()->SetActive(
        engine::Files::IsPlainName(Data->Thumb) &&
        ShowPicture(Thumb, LocalStorageManager::GetInstance()->GetUserImagePath(Data->Thumb)));
}

void PlayerShopSellLibItem::SetData(Ptr<GroupBlockUserDataItem> data) {
    Data = std::move(data);
    InitView();
}

void PlayerShopSellLib::Describe(engine::Type<PlayerShopSellLib>& type) {
    using Self = PlayerShopSellLib;
    type.Field("Item", &Self::Item)
        .Field("AddItemBtn", &Self::AddItemBtn)
        .Field("ItemContent", &Self::ItemContent)
        .Field("numText", &Self::numText)
        .Field("emptyText", &Self::emptyText)
        .Field("OkBtn", &Self::OkBtn)
        .Method("OnClose", &Self::OnClose);
}

void PlayerShopSellLib::OnCreated() {
    // Show calls this as well, since a hidden view may be shown before its own creation call. A
    // second pass would subscribe OnOkBtn twice and confirm twice for one click.
    if (std::exchange(_created, true)) return;
    Item->Owner()->SetActive(false);
    OkBtn->onClick += {this, &PlayerShopSellLib::OnOkBtn};
}

void PlayerShopSellLib::Show(const GroupList& selected) {
    OnCreated();
    Owner()->SetActive(true);
    // Set before the tiles are made, because InitData reads it for their toggles.
    selectedItems = selected;
    if (NeedClearLast()) {
        Clear();
        InitData();
    }
    // Needed when the library is unchanged: the tiles are then kept and still carry the marks of
    // the previous showing.
    UpdateSelect();
    ShowCount();
    if (emptyText) emptyText->Owner()->SetActive(!_data || _data->GroupItemList.empty());
}

void PlayerShopSellLib::OnClose() {
    // Closes without ConfirmEvent, so the changed selection is dropped; the next Show overwrites
    // it.
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

bool PlayerShopSellLib::NeedClearLast() {
    const auto fresh = LocalStorageManager::GetInstance()->GetUserData<GroupBlockUserData>(
        LocalStorageFileName::GroupBlockDataFile);
    // Counts are compared first, then names, regardless of order. Held a, b against stored a, c is
    // a change; against b, a it is not, and the tiles stay in their old order.
    const bool changed =
        !_data || _data->GroupItemList.Count() != fresh->GroupItemList.Count() ||
        std::ranges::any_of(_data->GroupItemList, [&](const Ptr<GroupBlockUserDataItem>& group) {
            return !HasSameImage(group->Thumb, fresh->GroupItemList);
        });
    // Also replaces the data that InitData reads, so a true result has to be followed by Clear and
    // InitData, or the tiles no longer match `_data`.
    if (changed) _data = fresh;
    return changed;
}

void PlayerShopSellLib::Clear() {
    for (const Ref<PlayerShopSellLibItem>& tile : _itemList)
        if (tile) tile->Owner()->DestroyNow();
    _itemList.clear();
}

void PlayerShopSellLib::InitData() {
    // Relies on NeedClearLast having set `_data`, which Show sees to.
    for (const Ptr<GroupBlockUserDataItem>& group : _data->GroupItemList) {
        const Ref<PlayerShopSellLibItem> tile = engine::Instantiate(Item, ItemContent);
        tile->Owner()->SetActive(true);
        tile->SetData(group);
        tile->SellLibItemSelectedEvent += {this, &PlayerShopSellLib::OnSellLibSelect};
        // Set silently: a reported change would run OnSellLibSelect for the tile, with its sound
        // and its edit of the selection.
        if (tile->toggle) tile->toggle->SetIsOnSilently(HasSameImage(group->Thumb, selectedItems));
        _itemList.push_back(tile);
    }
}

void PlayerShopSellLib::UpdateSelect() {
    for (const Ref<PlayerShopSellLibItem>& tile : _itemList)
        if (tile->toggle) tile->toggle->SetIsOnSilently(HasSameImage(tile->Data->Thumb, selectedItems));
}

void PlayerShopSellLib::OnSellLibSelect(Ref<PlayerShopSellLibItem> item, bool selected) {
    PlayUISound(UIAudioEvent::CLICK);
    const std::string& name = item->Data->Thumb;
    if (!selected) {
        // Removes by name, so groups that share the picture leave the selection together.
        std::erase_if(selectedItems,
                      [&](const Ptr<GroupBlockUserDataItem>& group) { return group->Thumb == name; });
    } else if (!HasSameImage(name, selectedItems)) {
        // With 20 groups selected, a 21st tile is switched back off and the selection stays as it
        // was. Doing so silently avoids a second call of this handler for the same click.
        if (selectedItems.Count() >= kMostGroups)
            item->toggle->SetIsOnSilently(false);
        else
            selectedItems.push_back(item->Data);
    }
    ShowCount();
}

void PlayerShopSellLib::OnOkBtn() {
    PlayUISound(UIAudioEvent::CLICK);
    // Listeners get a copy, so one that changes `selectedItems`, for instance by showing this view
    // again, does not alter the list being handed out.
    const GroupList selection = selectedItems;
    ConfirmEvent(selection);
    Hide();
}

void PlayerShopSellLib::ShowCount() { numText->SetText(CountOutOf(selectedItems.Count(), kMostGroups)); }

void PlayerShopLibView::Describe(engine::Type<PlayerShopLibView>& type) {
    type.Field("Item", &PlayerShopLibView::Item)
        .Field("AddItemBtn", &PlayerShopLibView::AddItemBtn)
        .Field("ItemContent", &PlayerShopLibView::ItemContent);
}

void PlayerShopLibView::OnCreated() {
    if (std::exchange(_created, true)) return;
    Item->Owner()->SetActive(false);
    if (AddItemBtn) AddItemBtn->onClick += {this, &PlayerShopLibView::OnAddItemBtn};
}

void PlayerShopLibView::Show(GroupList* items) {
    OnCreated();
    Owner()->SetActive(true);
    // Keeps the pointer and not a copy, so the caller's list has to live as long as InitData may
    // read it. Null gives a view without tiles.
    _data = items;
    Clear();
    InitData();
}

void PlayerShopLibView::Hide() {
    // Hiding may come before the first showing; the template is put away and the add button
    // connected then too.
    OnCreated();
    Owner()->SetActive(false);
    Clear();
}

void PlayerShopLibView::Clear() {
    for (const Ref<PlayerShopSellLibItem>& tile : _itemList)
        if (tile) tile->Owner()->DestroyNow();
    _itemList.clear();
}

void PlayerShopLibView::InitData() {
    if (!_data) return;
    for (const Ptr<GroupBlockUserDataItem>& group : *_data) {
        const Ref<PlayerShopSellLibItem> tile = engine::Instantiate(Item, ItemContent);
        tile->Owner()->SetActive(true);
        tile->SetData(group);
        if (tile->toggle) {
            tile->toggle->SetIsOnSilently(false);
            // Switched off rather than made uninteractable, which would dim the picture.
            tile->toggle->SetEnabled(false);
        }
        if (tile->DelBtn) tile->DelBtn->Owner()->SetActive(true);
        tile->DelEvent += {this, &PlayerShopLibView::OnDelItem};
        _itemList.push_back(tile);
    }
    // Done after the loop, as tiles added later to the same parent would come to stand behind the
    // button.
    if (AddItemBtn) AddItemBtn->Owner()->SetAsLastSibling();
}

void PlayerShopLibView::OnDelItem(Ref<PlayerShopSellLibItem> item) {
    // Reported first, while the tile and its Data are still there. The tile then leaves
    // `_itemList` before it is destroyed, so a later Clear does not come across it.
    OnSellLibSelect(item->Data, false);
    std::erase(_itemList, item);
    item->Owner()->DestroyNow();
}

bool PlayerShopLibView::NeedClearLast(const GroupList& newData) {
    // The first call reports a change even for an empty list, because nothing has been held yet.
    if (!_held) {
        _held = newData;
        return true;
    }
    // Same count and same names in any order count as unchanged: held a, b against b, a gives
    // false and keeps the held order, against a, c it gives true and holds the new list.
    if (_held->Count() == newData.Count() &&
        std::ranges::all_of(*_held, [&](const Ptr<GroupBlockUserDataItem>& group) {
            return HasSameImage(group->Thumb, newData);
        }))
        return false;
    *_held = newData;
    return true;
}

} // namespace Script
