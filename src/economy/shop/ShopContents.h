#pragma once

#include "economy/shop/ShopList.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

struct AccountInfo;

/// A role on the role page: its picture, name and coin price, or the owned mark.
class ShopRoleItem : public engine::Component {
public:
    Ref<engine::Text> NameLabel;
    Ref<engine::Image> Pic, CurrencyIcon;
    Ref<engine::Text> CurrencyPrice;
    Ptr<IShopItemData> _itemData;
    Ref<engine::Button> BuyBtn, BgBtn;
    Ref<engine::Image> OwnBgImg;
    /// Shown in place of the buy button once the role is owned: one makes it the worn role, the other says
    /// that it is.
    Ref<engine::Button> UseBtn;
    Ref<SceneObject> InUseObj;
    Event<Ptr<IShopItemData>> BuyEvent, BgClickEvent, UseEvent;

    static void Describe(engine::Type<ShopRoleItem>& type);

    void SetData(Ptr<IShopItemData> data);
    void SetOwned(bool owned);
    void SetWorn(bool worn);

protected:
    void OnDestroyed() override;
};

class ShopRoleContent : public engine::Component {
public:
    Ref<ShopRoleItem> roleItemRenderer;
    ShopItems _dataList;
    ShopList<ShopRoleItem> _itemList;
    List<int> _itemIdList;
    Ref<SceneObject> Content;
    /// A role's buy button, and its background.
    Event<Ptr<IShopItemData>> ShopItemClickEvent, ShopItemBgClickEvent;

    static void Describe(engine::Type<ShopRoleContent>& type);

    void SetData(ShopItems dataList, List<int> idList);
    void SetIdList(List<int> idList) { _itemIdList = std::move(idList); }
    void RefreshItem();

protected:
    void OnCreated() override { ShopList<ShopRoleItem>::HideTemplate(roleItemRenderer); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnRoleSaved(Ptr<AccountInfo>) { RefreshItem(); }
};

/// A coin pack: the coins it holds and its price in diamonds.
class ShopCoinItem : public engine::Component {
public:
    Ptr<IShopItemData> _itemData;
    Ref<engine::Text> DiamondNum, CoinNum;
    Ref<engine::Button> BuyBtn, BuyBgBtn;
    Ref<engine::Image> Pic;
    Event<Ptr<IShopItemData>> BuyEvent;

    static void Describe(engine::Type<ShopCoinItem>& type);

    void SetData(Ptr<IShopItemData> data);

protected:
    void OnDestroyed() override { BuyEvent.Clear(); }
};

class ShopCoinContent : public engine::Component {
public:
    Ref<ShopCoinItem> roleItemRenderer;
    ShopItems _dataList;
    ShopList<ShopCoinItem> _itemList;
    Ref<SceneObject> Content;
    Event<Ptr<IShopItemData>> ShopItemClickEvent;

    static void Describe(engine::Type<ShopCoinContent>& type);

    void SetData(ShopItems dataList);

protected:
    void OnCreated() override { ShopList<ShopCoinItem>::HideTemplate(roleItemRenderer); }
};

} // namespace Script
