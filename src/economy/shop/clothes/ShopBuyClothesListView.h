#pragma once

#include "economy/shop/ShopList.h"
#include "net/messages/ShopMessages.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

class ShopBuyClothesCoinListView;
class ShopClothesContent;
class ShopShowClothesContent;

/// A piece in the basket, with a control that takes it out.
class ShopBuyClothesListItem : public engine::Component {
public:
    Ref<engine::Image> Pic;
    Ref<engine::Text> CurrencyPrice;
    Ptr<IShopItemData> _itemData;
    Ref<engine::Button> BuyBtn, CloseBtn;
    Event<Ptr<IShopItemData>> BuyEvent, CloseEvent;

    static void Describe(engine::Type<ShopBuyClothesListItem>& type);

    void SetData(Ptr<IShopItemData> data);
    void UpdateView();
    void OnItemClick() { BuyEvent(_itemData); }
    /// Takes the piece out of the basket.
    void OnClose();
    const Ptr<IShopItemData>& GetItemData() const { return _itemData; }

protected:
    void OnDestroyed() override;
};

/// The selected pieces that the player does not own yet.
class ShopBuyClothesListView : public engine::Component {
public:
    Ref<ShopBuyClothesListItem> roleItemRenderer;
    ShopItems _dataList;
    ShopList<ShopBuyClothesListItem> _itemList;
    Ref<SceneObject> Content;
    Ref<engine::Button> CancleBtn, ConfirmBtn, CloseBtn;
    Ref<ShopBuyClothesCoinListView> CoinListView;

    static void Describe(engine::Type<ShopBuyClothesListView>& type);

    /// Opens the basket.
    void SetData(ShopItems dataList);
    void CreateView();
    void Clean() { _itemList.Clean(); }
    void OnConfirm();
    void OnCancle() { OnClose(); }
    void OnClose();
    void OnItemDestroy(Ptr<IShopItemData> data);

protected:
    void OnCreated() override;
};

class ShopBuyClothesCoinListItem : public engine::Component {
public:
    Ref<engine::Text> CurrencyPrice, ItemName;
    Ptr<IShopItemData> _itemData;

    static void Describe(engine::Type<ShopBuyClothesCoinListItem>& type);

    void SetData(Ptr<IShopItemData> data);
    void UpdateView();
};

/// The confirmation of the basket: each piece's name and price, and the one purchase of them all.
class ShopBuyClothesCoinListView : public engine::Component {
public:
    Ref<ShopBuyClothesCoinListItem> roleItemRenderer;
    ShopItems _dataList;
    ShopList<ShopBuyClothesCoinListItem> _itemList;
    Ref<SceneObject> Content;
    Event<Ptr<ShopRoleBuyCallbackMessage>> BuyClothesListEvent;
    Ref<ShopClothesContent> ClothesContentView;
    Ref<engine::Button> CancleBtn, ConfirmBtn, CloseBtn;
    Ref<ShopShowClothesContent> ShowClothesContent;
    Ref<ShopBuyClothesListView> BuyClothesListView;

    static void Describe(engine::Type<ShopBuyClothesCoinListView>& type);

    /// Opens the list.
    void SetData(ShopItems dataList);
    void CreateView();
    void Clean() { _itemList.Clean(); }
    void OnConfirm();
    void OnCancle() { OnClose(); }
    void OnClose();
    void OnBuySuccess(Ptr<ShopRoleBuyCallbackMessage> reply);
    void OnBuyFailed(int code, const std::string& text);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Script
