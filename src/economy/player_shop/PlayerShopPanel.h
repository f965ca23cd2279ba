#pragma once

#include "economy/player_shop/PlayerShopItemData.h"
#include "levels/files/LevelLimits.h"
#include "net/protocol/INetCallbackHandler.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace Script {

class CurrencyModule;
class PlayerShopItemDetail;
class PlayerShopListBase;
class PlayerShopSellSetting;
struct PlayerShopAllCallbackMessage;
struct ShopRoleBuyCallbackMessage;
template <class T>
class NetResponseHandler;
enum class AlertCloseType;

/// Hears the replies to a purchase, also while the shop is closed.
class PlayerShopBuyCallback : public Counted, public INetCallbackHandler {
public:
    Event<int> BuyErrorEvent, BuySuccessfulEvent;
    /// What the server named of goods that it did not sell, while `BuyErrorEvent` is raised for them; nothing
    /// for any other refusal.
    std::optional<WhatIsOver> Reason;

    CmdId GetCmdId() const override { return CmdId::PlayerShopBuy; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnMade() override;
};

/// The shop in which players sell block groups to one another. Tab i shows page i: 0 all goods, 1 the
/// player's own, 4 those bought; the others come from the layout.
class PlayerShopPanel : public CommonPanel, public INetCallbackHandler {
public:
    static constexpr int kOwnGoodsLimit = 10;
    static constexpr int kAllPage = 0, kMinePage = 1, kOfficialPage = 2, kBoughtPage = 4;

    Ref<engine::Button> CloseBtn;
    List<Ref<engine::Toggle>> ToggleList;
    List<Ref<PlayerShopListBase>> PanelList;
    Ref<PlayerShopSellSetting> SellSeting;
    Ref<PlayerShopItemDetail> detailView;
    Ref<SceneObject> tipView;

    static void Describe(engine::Type<PlayerShopPanel>& type);

    using CommonPanel::Show;
    void Show(int pageIndex);
    void DoShow();
    void OnSelectPage(bool isOn);
    void SetPage(int index);

    CmdId GetCmdId() const override { return CmdId::PlayerShopItemList; }
    bool ProcessError(int /*code*/, const std::string& /*message*/) override { return false; }
    void ProcessMessage(const engine::Json* message) override;
    void OnPurchasedRespSuccess(Ptr<PlayerShopAllCallbackMessage> reply);

    void OnReturn();
    void ErrorAlert(AlertCloseType closeType);
    void OnAddNewShopItem();
    void OnStackSuccess(Ptr<PlayerShopItemData> item);
    void Refresh();
    void OnBuySuccess(int id);
    void OnBuyError(int code);
    void OnOfficialBuySuccess(Ptr<ShopRoleBuyCallbackMessage> reply);
    void OnOfficialBuyFail(int code, const std::string& error);

    int CurrentPage() const { return _lastIndex; }

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnKeyClose() override { OnReturn(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void LeaveShopModule();
    void RequestLists();
    void Close();

    int _lastIndex = -1;
    Ref<PlayerShopListBase> _currentPanel;
    Ptr<PlayerShopBuyCallback> _buyCallback;
    Map<std::int64_t, Ptr<PlayerShopItemData>> _shopAllData;
    CurrencyModule* _currencyModule = nullptr;
    Ptr<NetResponseHandler<PlayerShopAllCallbackMessage>> purchasedResp;
    int returnedData = 0;
    /// From a showing to the next hiding; a list reply shows the panel only then.
    bool _isOpen = false;
};

} // namespace Script
