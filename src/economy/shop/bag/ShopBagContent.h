#pragma once

#include "economy/shop/ShopList.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Script {

struct AccountInfo;

/// An owned role on the bag page; its toggle chooses it.
class ShopBagItem : public engine::Component {
public:
    Ptr<IShopItemData> _itemData;
    Ref<engine::Text> ModelName;
    Ref<engine::Image> ModelImg;
    Ref<engine::Toggle> BuyBtn;
    /// On every change of the toggle, to on and to off alike.
    Event<Ptr<IShopItemData>> BuyEvent;

    static void Describe(engine::Type<ShopBagItem>& type);

    void SetData(Ptr<IShopItemData> data);
    bool GetIsOn() const;
    const Ptr<IShopItemData>& GetItemData() const { return _itemData; }

protected:
    void OnDestroyed() override { BuyEvent.Clear(); }
};

/// The owned roles, each shown on the mirror when chosen; the use button makes the chosen one the account's.
class ShopBagContent : public engine::Component {
public:
    static constexpr int kDefaultRole = 510003;

    Ref<ShopBagItem> roleItemRenderer;
    ShopItems _dataList;
    ShopList<ShopBagItem> _itemList;
    Ref<SceneObject> Content;
    Ref<engine::Button> UseBtn;
    Ref<SceneObject> MirrorObj;

    static void Describe(engine::Type<ShopBagContent>& type);

    void SetData(ShopItems dataList);
    void OnUse();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Preview(int roleId);
    void ShowUsable();
    void OnSaved(Ptr<AccountInfo> account);
    void OnRefused(int code, const std::string& message);
};

/// The clothes just bought, one picture each, in front of a turning glow; each is dismissed on its own.
class ShopShowClothesItem : public engine::Component {
public:
    Ptr<IShopItemData> _itemData;
    Ref<engine::Button> ConfrimBtn;
    Ref<engine::Image> Pic;
    Event<Ptr<IShopItemData>> ConfirmEvent;

    static void Describe(engine::Type<ShopShowClothesItem>& type);

    void SetData(Ptr<IShopItemData> data);
    const Ptr<IShopItemData>& GetItemData() const { return _itemData; }

protected:
    void OnDestroyed() override { ConfirmEvent.Clear(); }
};

class ShopShowClothesContent : public engine::Component {
public:
    static constexpr float kTurnPerFrame = -2;

    Ref<ShopShowClothesItem> roleItemRenderer;
    ShopItems _dataList;
    ShopList<ShopShowClothesItem> _itemList;
    Ref<SceneObject> Root;
    Ref<SceneObject> EffectTrans;
    Event<Ptr<IShopItemData>> ShopItemClickEvent;

    static void Describe(engine::Type<ShopShowClothesContent>& type);

    /// Shows the reveal.
    void SetData(ShopItems dataList);

protected:
    void OnCreated() override { ShopList<ShopShowClothesItem>::HideTemplate(roleItemRenderer); }
    void OnFrame() override;

private:
    void OnConfirm(Ptr<IShopItemData> data);
};

} // namespace Script
