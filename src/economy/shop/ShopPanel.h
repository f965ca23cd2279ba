#pragma once

#include "economy/shop/ShopItemData.h"
#include "net/messages/ShopMessages.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace Script {

class ShopBagContent;
class ShopBuyClothesCoinListView;
class ShopBuyClothesView;
class ShopBuyCoinView;
class ShopBuyRoleView;
class ShopClothesContent;
class ShopCoinContent;
class ShopItemDetail;
class ShopRoleContent;
class ShopShowRoleView;

/// The shop: roles, clothes, the owned roles, coin packs and diamonds, each on a page of its own. What the
/// player owns is asked of the server each time the screen is shown.
class ShopPanel : public CommonPanel {
public:
    static constexpr int kOfferedClothesFirst = 520010;

    Ref<engine::Toggle> ShopRoleToggle, ShopPartToggle, ShopCoinToggle, ShopDiamondToggle, ShopStorageToggle;
    Ref<SceneObject> ShopRoleView, ShopPartView, ShopStorageView, ShopCoinView, ShopDiamondView;
    Ref<engine::Button> CloseBtn;
    Ref<ShopItemDetail> _detailPanel;
    Ref<ShopShowRoleView> _roleView;
    Ref<ShopBuyRoleView> _buyRoleView;
    Ref<ShopRoleContent> ShopRoleRoot;
    Ref<ShopBagContent> ShopBagRoot;
    Ref<ShopCoinContent> ShopCoinRoot;
    Ref<ShopBuyCoinView> _buyCoinView;
    Ref<ShopClothesContent> ShopClothesRoot;
    Ref<ShopBuyClothesView> _BuyClothesView;
    Ref<ShopBuyClothesCoinListView> _buyClothesCoinListView;

    static void Describe(engine::Type<ShopPanel>& type);

    /// Rebuilds the role, bag and clothes pages from a bag reply.
    void OnOfficialBuySuccess(Ptr<ShopItemListCallbackMessage> msg);

protected:
    void OnCreated() override;
    void OnInited() override;
    void OnShow() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// The close key undoes the dressing up, as the close button does.
    void OnKeyClose() override { OnClose(); }

private:
    void WirePage(const Ref<engine::Toggle>& toggle, const Ref<SceneObject>& page);
    void ReadCoinData();
    void OnClose();
    void OnBought(Ptr<ShopRoleBuyCallbackMessage> reply);
    void OnBagListFailed(int code, const std::string& message);
};

} // namespace Script
