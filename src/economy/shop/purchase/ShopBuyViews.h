#pragma once

#include "economy/shop/ShopItemData.h"
#include "net/messages/ShopMessages.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

struct AccountInfo;
class ShopBagContent;
class ShopClothesContent;
class ShopRoleContent;

/// Spins its effect by two degrees a frame while it is shown; both its buttons hide it.
class ShopBuySuccessViewBase : public engine::Component {
public:
    static constexpr float kTurnPerFrame = -2;

    Ref<engine::Button> CloseBtn, ConfirmBtn;
    Ref<SceneObject> EffectTrans;

    static void Describe(engine::Type<ShopBuySuccessViewBase>& type);

    void OnConfirm() { Owner()->SetActive(false); }
    void OnClose() { Owner()->SetActive(false); }
    void RotateEffect(Vec3 euler);

protected:
    void OnCreated() override;
    void OnFrame() override { RotateEffect({0, 0, kTurnPerFrame}); }
};

class ShopBuyRoleSuccessView : public ShopBuySuccessViewBase {
public:
    Ref<engine::Image> Pic;
    /// Shown for a role: makes it the account's at once.
    Ref<engine::Button> WearBtn;

    static void Describe(engine::Type<ShopBuyRoleSuccessView>& type);

    void Show(const Ptr<IShopItemData>& data);

protected:
    void OnCreated() override;

private:
    int _roleId = 0;
};

class ShopBuyCoinSuccessView : public ShopBuySuccessViewBase {
public:
    static void Describe(engine::Type<ShopBuyCoinSuccessView>& type) { type.Base<ShopBuySuccessViewBase>(); }

    void Show() { Owner()->SetActive(true); }
};

class ShopBuyRoleFailView : public engine::Component {
public:
    Ref<engine::Button> CloseBtn;

    static void Describe(engine::Type<ShopBuyRoleFailView>& type);

    void Show() { Owner()->SetActive(true); }

protected:
    void OnCreated() override;
};

/// A dialog that buys one goods: it shows the goods and its price, sends the purchase on confirmation, and
/// follows the shop module's result while it is open. The device leaves the balance to the server.
class ShopBuyView : public engine::Component {
public:
    Ref<engine::Button> ConfirmBtn, CancleBtn, CloseBtn;
    Ptr<IShopItemData> _shopItemData;

    static void Describe(engine::Type<ShopBuyView>& type);

    void Show(Ptr<IShopItemData> data);
    void OnConfirm();
    void OnCancle() { OnClose(); }
    void OnClose();
    void OnBuySuccess(Ptr<ShopRoleBuyCallbackMessage> reply);
    void OnBuyFailed(int code, const std::string& text);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Fill() {}
    virtual void ShowSuccess() {}
    /// Raises the dialog's own event, then brings the shop's pages up to date.
    virtual void FollowUp(const Ptr<ShopRoleBuyCallbackMessage>& /*reply*/) {}
};

class ShopBuyRoleView : public ShopBuyView {
public:
    Ref<engine::Image> RoleImg;
    Ref<engine::Text> TipsNumText, NameText;
    Event<Ptr<ShopRoleBuyCallbackMessage>> BuyRoleCallBack;
    Ref<ShopBuyRoleSuccessView> SuccessView;
    Ref<ShopBuyRoleFailView> FailView;
    Ref<ShopRoleContent> ContentView;
    Ref<ShopBagContent> BagContentView;

    static void Describe(engine::Type<ShopBuyRoleView>& type);

protected:
    void Fill() override;
    void ShowSuccess() override;
    void FollowUp(const Ptr<ShopRoleBuyCallbackMessage>& reply) override;
};

class ShopBuyClothesView : public ShopBuyView {
public:
    Ref<engine::Image> RoleImg;
    Ref<engine::Text> NumText, NameText;
    Event<Ptr<ShopRoleBuyCallbackMessage>> BuyClothesCallBack;
    Ref<ShopBuyRoleSuccessView> SuccessView;
    Ref<ShopBuyRoleFailView> FailView;
    Ref<ShopClothesContent> ContentView;

    static void Describe(engine::Type<ShopBuyClothesView>& type);

protected:
    void Fill() override;
    void ShowSuccess() override;
    void FollowUp(const Ptr<ShopRoleBuyCallbackMessage>& reply) override;
};

class ShopBuyCoinView : public ShopBuyView {
public:
    Ref<engine::Text> DiamondText, CoinText;
    Event<Ptr<ShopRoleBuyCallbackMessage>> BuyCoinCallBack;
    Ref<ShopBuyCoinSuccessView> SuccessView;

    static void Describe(engine::Type<ShopBuyCoinView>& type);

protected:
    void Fill() override;
    void ShowSuccess() override { SuccessView->Show(); }
    void FollowUp(const Ptr<ShopRoleBuyCallbackMessage>& reply) override {
        if (BuyCoinCallBack) BuyCoinCallBack(reply);
    }
};

/// A role's name and story on the mirror, in the default outfit, with a buy button while it is not owned.
class ShopShowRoleView : public engine::Component {
public:
    Ref<engine::Button> CloseBtn;
    Ref<engine::Text> NameText, InfoText;
    Ref<engine::Button> BuyBtn;
    /// In the buy button's place once the role is owned: wear it, or the mark that it is worn.
    Ref<engine::Button> UseBtn;
    Ref<SceneObject> InUseObj;
    Event<Ptr<IShopItemData>> BuyEvent;
    Ptr<IShopItemData> _itemData;
    Ref<ShopBuyRoleView> _buyRoleView;

    static void Describe(engine::Type<ShopShowRoleView>& type);

    void Show(Ptr<IShopItemData> data);
    void OnBuy();
    void OnRoleBuy(Ptr<ShopRoleBuyCallbackMessage> reply);
    void OnUse();
    void OnClose();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The action that fits what the player owns and wears.
    void ShowActions();
    void OnRoleSaved(Ptr<AccountInfo>) { ShowActions(); }
};

} // namespace Script
