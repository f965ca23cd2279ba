#pragma once

#include "economy/shop/ShopList.h"
#include "net/protocol/INetCallbackHandler.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

class ShopBuyClothesListView;

/// A piece of clothing on the clothes page. Its background puts it on or takes it off.
class ShopClothesItem : public engine::Component {
public:
    Ref<engine::Text> NameLabel;
    Ref<engine::Image> Pic;
    Ref<engine::Text> CurrencyPrice;
    Ptr<IShopItemData> _itemData;
    Ref<engine::Button> BuyBtn, BgBtn;
    Ref<engine::Image> OwnBgImg, SelectImg;
    bool isSelect = false;
    Event<Ptr<IShopItemData>> BuyEvent;
    /// With the new state.
    Event<Ptr<IShopItemData>, bool> BgClickEvent;

    static void Describe(engine::Type<ShopClothesItem>& type);

    void SetData(Ptr<IShopItemData> data);
    void UpdateView();
    void OnBgClick();
    void OnBuyClick();
    /// Toggles the selection without telling anyone.
    void ChangeBg();
    void Reset();
    bool CheckIsHas(const List<int>& ids) const { return ids.Contains(_itemData->ItemId); }
    void SetOwn();
    void SetNotOwn();
    void SetIsHasData(bool has) { _itemData->isHas = has; }
    bool GetIsHas() const { return _itemData->isHas; }
    bool GetSelectState() const { return isSelect; }
    const Ptr<IShopItemData>& GetItemData() const { return _itemData; }

protected:
    void OnDestroyed() override;

private:
    void ShowSelection() const;
};

/// Dresses the base role on the mirror in one piece per slot, puts a slot's default part back when it is
/// emptied, and saves the outfit, buying the pieces that are not owned yet first. The outfit being tried is
/// remembered per account between visits.
class ShopClothesContent : public engine::Component, public INetCallbackHandler {
public:
    static constexpr int kBaseRole = 510000;
    static constexpr std::string_view kStoredOutfit = "ShopClothesList";

    Ref<ShopClothesItem> roleItemRenderer;
    ShopItems _dataList;
    ShopList<ShopClothesItem> _itemList;
    List<int> _itemIdList;
    Ref<SceneObject> Content;
    Event<Ptr<IShopItemData>> ShopItemClickEvent;
    Ref<engine::Button> ResetBtn, SaveBtn;
    Ref<ShopBuyClothesListView> BuyListView;
    List<int> nudeModeClothes;
    List<int> currentClothes;

    static void Describe(engine::Type<ShopClothesContent>& type);
    /// The slot of a piece of clothing.
    static int SlotOf(int itemId) { return itemId % 10; }

    void SetData(ShopItems dataList, List<int> idList);
    void SetIdList(List<int> idList) { _itemIdList = std::move(idList); }
    void AddIdOnIdList(const List<int>& ids) { _itemIdList.Append(ids); }
    void CreateView();
    void RefreshItem();
    void OnSave();
    void OnReset();
    void OnShopBgItemClick(Ptr<IShopItemData> data, bool selected);
    void PutOnClothesByItemId(int itemId);
    void DischargeClothesByItemId(int itemId);
    void Clean() { _itemList.Clean(); }
    void OnShopItemClick(Ptr<IShopItemData> data);

    CmdId GetCmdId() const override { return CmdId::ShopRoleSave; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Preview(const std::string& animationName) const;
    std::string StoredKey() const;
};

} // namespace Script
