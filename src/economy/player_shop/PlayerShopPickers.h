#pragma once

#include "core/Prelude.h"
#include "economy/player_shop/PlayerShopPackage.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Script {

struct GroupBlockUserData;
struct GroupBlockUserDataItem;

using GroupList = List<Ptr<GroupBlockUserDataItem>>;

/// One block group as a tile, with its picture from the seller's image folder.
class PlayerShopSellLibItem : public engine::Component {
public:
    Ref<engine::Image> Thumb;
    Ptr<GroupBlockUserDataItem> Data;
    /// Both optional.
    Ref<engine::Button> DelBtn;
    Ref<engine::Toggle> toggle;
    Event<Ref<PlayerShopSellLibItem>, bool> SellLibItemSelectedEvent;
    Event<Ref<PlayerShopSellLibItem>> DelEvent;

    static void Describe(engine::Type<PlayerShopSellLibItem>& type);
    void InitView();
    void SetData(Ptr<GroupBlockUserDataItem> data);
    void OnClick(bool isOn) { SellLibItemSelectedEvent(Ref<PlayerShopSellLibItem>(this), isOn); }
    void OnDelBtn() { DelEvent(Ref<PlayerShopSellLibItem>(this)); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// True when a group of the list has that picture name; pictures name groups.
bool HasSameImage(const std::string& name, const GroupList& list);

/// The whole block-group library, with a check mark on each group; up to 20 go into the goods.
class PlayerShopSellLib : public engine::Component {
public:
    static constexpr int kMostGroups = player_shop::kMostGroups;

    Ref<PlayerShopSellLibItem> Item;
    Ref<engine::Button> AddItemBtn;
    Ref<SceneObject> ItemContent;
    Ref<engine::Text> numText;
    /// Optional.
    Ref<engine::Text> emptyText;
    Ref<engine::Button> OkBtn;
    Event<const GroupList&> ConfirmEvent;

    static void Describe(engine::Type<PlayerShopSellLib>& type);

    void Show(const GroupList& selected);
    void Hide() { Owner()->SetActive(false); }
    void OnClose();
    bool NeedClearLast();
    void Clear();
    void InitData();
    void UpdateSelect();
    void OnSellLibSelect(Ref<PlayerShopSellLibItem> item, bool selected);
    void OnOkBtn();
    const GroupList& Selection() const { return selectedItems; }
    const List<Ref<PlayerShopSellLibItem>>& Tiles() const { return _itemList; }

protected:
    void OnCreated() override;

private:
    void ShowCount();

    Ptr<GroupBlockUserData> _data;
    List<Ref<PlayerShopSellLibItem>> _itemList;
    GroupList selectedItems;
    bool _created = false;
};

/// The strip of the groups chosen so far, each with a delete button, and the button that adds more.
class PlayerShopLibView : public engine::Component {
public:
    Ref<PlayerShopSellLibItem> Item;
    /// Optional.
    Ref<engine::Button> AddItemBtn;
    Ref<SceneObject> ItemContent;
    Event<Ptr<GroupBlockUserDataItem>, bool> LibItemSelectEvent;
    Action<> OnAddAction;

    static void Describe(engine::Type<PlayerShopLibView>& type);

    /// Shows the sell form's own list, which it does not copy.
    void Show(GroupList* items);
    void Hide();
    void Clear();
    void InitData();
    void OnAddItemBtn() { OnAddAction(); }
    void OnDelItem(Ref<PlayerShopSellLibItem> item);
    void OnSellLibSelect(Ptr<GroupBlockUserDataItem> group, bool selected) {
        LibItemSelectEvent(group, selected);
    }
    bool NeedClearLast(const GroupList& newData);
    int TileCount() const { return _itemList.Count(); }

protected:
    void OnCreated() override;

private:
    GroupList* _data = nullptr;
    std::optional<GroupList> _held;
    List<Ref<PlayerShopSellLibItem>> _itemList;
    bool _created = false;
};

} // namespace Script
