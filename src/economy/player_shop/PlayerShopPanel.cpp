/*
 * Runs the shop window: it asks the server for the lists of goods, hands them to the pages,
 * switches between tabs and answers the outcome of purchases. An opening sends two list requests,
 * and DoShow runs when the second reply is in, whichever list that is. The bought goods have a
 * handler of their own and are asked for when their tab is entered. `_lastIndex` is -1 while no
 * page is chosen, and OnHide puts it back so that the next opening starts afresh. `_shopAllData`
 * keeps the goods of the last full list by id, because the reply to a purchase brings no more than
 * that id.
 */
#include "economy/player_shop/PlayerShopPanel.h"

#include "core/ui/UiEvents.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/player_shop/PlayerShopDownloader.h"
#include "economy/player_shop/PlayerShopItemDetail.h"
#include "economy/player_shop/PlayerShopLists.h"
#include "economy/player_shop/PlayerShopSellSetting.h"
#include "economy/shop/ShopModule.h"
#include "engine/reflect/Json.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "net/messages/ShopMessages.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetResponseHandler.h"
#include "net/resources/ResourceModule.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

// The wait given to PromptRotation is the longer of the two, since Refresh hides the prompt itself
// after the delay.
constexpr float kRefreshDelay = 2, kRefreshWait = 10;

} // namespace

using Self = PlayerShopPanel;

void PlayerShopBuyCallback::OnMade() { NetManager::GetInstance()->RegisterHandler(this); }

bool PlayerShopBuyCallback::ProcessError(int code, const std::string& /*errorMessage*/) {
    // OnBuyError reads Reason during the event; one left from an earlier refusal would be shown
    // for this error.
    Reason.reset();
    BuyErrorEvent(code);
    return false;
}

void PlayerShopBuyCallback::ProcessMessage(const engine::Json* message) {
    // A positive `flat` is the id of the goods bought. Zero and below are failures, and a reply
    // without the field counts as 0, so it ends in BuyErrorEvent too.
    const int flat =
        message && !(*message)["flat"].IsNull() ? static_cast<int>((*message)["flat"].AsInt()) : 0;
    // Set before either event is raised, because OnBuyError looks it up from inside the event.
    Reason = message && message->IsObject() ? WhatIsOver::FromNamed((*message)["reason"]) : std::nullopt;
    if (flat < 1)
        BuyErrorEvent(flat);
    else
        BuySuccessfulEvent(flat);
}

void PlayerShopPanel::Describe(engine::Type<PlayerShopPanel>& type) {
    using Self = PlayerShopPanel;
    type.Base<CommonPanel>()
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("ToggleList", &Self::ToggleList)
        .Field("PanelList", &Self::PanelList)
        .Field("SellSeting", &Self::SellSeting)
        .Field("detailView", &Self::detailView)
        .Field("tipView", &Self::tipView);
}

void PlayerShopPanel::OnInited() {
    CommonPanel::OnInited();
    // The handler is made once and kept, so a further call adds neither a second handler nor a
    // second subscription.
    if (!purchasedResp) {
        purchasedResp = Make<NetResponseHandler<PlayerShopAllCallbackMessage>>(CmdId::PlayerShopMineList);
        purchasedResp->OnSuccessEvent += {this, &Self::OnPurchasedRespSuccess};
    }
    CloseBtn->onClick += {this, &Self::OnReturn};
    for (const Ref<engine::Toggle>& tab : ToggleList) tab->onValueChanged += {this, &Self::OnSelectPage};
    for (const Ref<PlayerShopListBase>& page : PanelList) page->Hide();
    tipView->SetActive(false);
    _currencyModule = GameManager::GetInstance()->GetModule<CurrencyModule>();
    SellSeting->Hide();
    // The layout has to place a MyShopList at this index: the result of the cast is used without a
    // test.
    PanelList[kMinePage].Cast<MyShopList>()->AddNewShopItemEvent += {this, &Self::OnAddNewShopItem};
    NetManager::GetInstance()->RegisterHandler(this);
    _buyCallback = Make<PlayerShopBuyCallback>();
    _buyCallback->BuySuccessfulEvent += {this, &Self::OnBuySuccess};
    _buyCallback->BuyErrorEvent += {this, &Self::OnBuyError};
    SellSeting->StackSuccessfulEvent += {this, &Self::OnStackSuccess};
}

void PlayerShopPanel::OnEnabled() {
    CommonPanel::OnEnabled();
    // Leaving first keeps the subscription single. Were the panel enabled twice without being
    // disabled between, one purchase would otherwise be announced twice.
    LeaveShopModule();
    ShopModule& shop = RequireModule<ShopModule>();
    shop.OnBuySuccess += {this, &Self::OnOfficialBuySuccess};
    shop.OnBuyFail += {this, &Self::OnOfficialBuyFail};
}

void PlayerShopPanel::OnDisabled() {
    CommonPanel::OnDisabled();
    LeaveShopModule();
}

// Called on enabling, disabling and hiding, so it also runs when nothing is subscribed.
void PlayerShopPanel::LeaveShopModule() {
    ShopModule& shop = RequireModule<ShopModule>();
    shop.OnBuySuccess -= {this, &Self::OnOfficialBuySuccess};
    shop.OnBuyFail -= {this, &Self::OnOfficialBuyFail};
}

void PlayerShopPanel::Show(int pageIndex) {
    Show();
    // Switching the tab on leads through OnSelectPage to SetPage, which sets `_lastIndex`, so
    // DoShow later leaves the choice alone. An index outside the tabs, such as -1, chooses nothing
    // here, and DoShow then falls back to the first tab.
    if (pageIndex >= 0 && pageIndex < ToggleList.Count()) ToggleList[pageIndex]->SetIsOn(true);
    detailView->Hide();
}

void PlayerShopPanel::OnShow() {
    CommonPanel::OnShow();
    _isOpen = true;
    RequestLists();
}

void PlayerShopPanel::RequestLists() {
    // Without a network nothing is sent, and the alert's Return answer closes the shop.
    if (!NetManager::IsNetWorkAvailable()) {
        Alert::ShowWithKey("net_connect_error", AlertShowType::Return, {}, {this, &Self::ErrorAlert});
        return;
    }
    // Counts the replies to the two requests below, so it starts from 0 with each pair, also when
    // Refresh asks again.
    returnedData = 0;
    for (const int myUp : {0, 1}) {
        const auto request = Make<PlayerShopItemList>();
        request->myUp = myUp;
        NetManager::GetInstance()->SendCmdRequest(request);
    }
    tipView->SetActive(false);
}

void PlayerShopPanel::ErrorAlert(AlertCloseType closeType) {
    if (closeType == AlertCloseType::Return) Close();
}

void PlayerShopPanel::ProcessMessage(const engine::Json* message) {
    if (!message) return;
    const auto reply = engine::FromJson<Ptr<PlayerShopAllCallbackMessage>>(*message);
    // Counted before the test for missing goods, so an empty list does not keep the panel from
    // showing. The balances are taken from the second reply, and also when the shop has been
    // closed meanwhile.
    if (++returnedData == 2) {
        _currencyModule->SetCurrency(CurrencyType::Coin, reply->money);
        _currencyModule->SetCurrency(CurrencyType::Diamond, reply->cash);
        // The player may have closed the shop while the lists were on their way.
        if (_isOpen) DoShow();
    }
    // A reply without goods leaves the page and `_shopAllData` as they are.
    if ((*message)["datas"].IsNull()) return;
    const List<Ptr<PlayerShopItemData>> list = ParseShopData(reply->datas);
    // The type tells the two lists apart: anything but 0 is the player's own goods, which do not
    // enter `_shopAllData`.
    if (reply->type != 0) return PanelList[kMinePage]->SetData(list);
    _shopAllData.clear();
    for (const Ptr<PlayerShopItemData>& item : list) _shopAllData.Set(item->Id, item);
    PanelList[kAllPage]->SetData(list);
}

void PlayerShopPanel::DoShow() {
    ShowFunction();
    // After a refresh a page is already chosen, so the player stays on it; -1 means that this
    // opening has none yet.
    if (_lastIndex == -1) ToggleList[0]->SetIsOn(true);
}

void PlayerShopPanel::OnSelectPage(bool isOn) {
    // A change of tab also reports the tab that went off, which needs no action.
    if (!isOn) return;
    tipView->SetActive(false);
    // The event does not say which tab raised it, so the active one is looked up in the group, and
    // its place in ToggleList is the page number.
    const Ref<engine::Toggle> active = ToggleList[0]->Group()->Active();
    const auto found = std::ranges::find(ToggleList, active);
    if (found == ToggleList.end()) return;
    const int index = static_cast<int>(found - ToggleList.begin());
    if (index == _lastIndex) return;
    PlayUISound(UIAudioEvent::CLICK);
    SetPage(index);
}

void PlayerShopPanel::SetPage(int index) {
    const int previous = std::exchange(_lastIndex, index);
    if (_currentPanel) _currentPanel->Hide();
    _currentPanel = PanelList[index];
    _currentPanel->Show();
    // Asked for on entering from another page. As OnHide sets `_lastIndex` to -1, reopening the
    // shop on this page asks again.
    if (index == kBoughtPage && previous != kBoughtPage)
        NetManager::GetInstance()->SendCmdRequest(Make<PlayerShopMineList>());
}

void PlayerShopPanel::OnPurchasedRespSuccess(Ptr<PlayerShopAllCallbackMessage> reply) {
    if (!reply) return;
    List<Ptr<PlayerShopItemData>> list = ParseShopData(reply->datas);
    // Marked before the rows are made from the items in SetData.
    for (const Ptr<PlayerShopItemData>& item : list) item->IsPurchased = true;
    PanelList[kBoughtPage]->SetData(std::move(list));
}

void PlayerShopPanel::OnReturn() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Close();
}

void PlayerShopPanel::Close() {
    Hide();
    UiEvents().DispatchEvent(PlayerShopEvent(PlayerShopEvent::PlayerShopHide));
}

void PlayerShopPanel::OnHide() {
    CommonPanel::OnHide();
    _isOpen = false;
    // Needed for the next opening: with 0 left here, OnSelectPage would take the first tab for the
    // page already shown and return.
    _lastIndex = -1;
    LeaveShopModule();
    ResourceModule::ClearUIImageCache();
    // The next opening shows a page once both of its lists are in: one left shown would list its rows as
    // the first came, and again, under the player's hand, as the second came.
    if (const Ref<PlayerShopListBase> shown = std::exchange(_currentPanel, nullptr)) shown->Hide();
    for (const Ref<PlayerShopListBase>& page : PanelList) page->Clear();
    // Each opening starts with every tab off, so that the first tab switched on shows its page.
    for (const Ref<engine::Toggle>& tab : ToggleList) tab->SetIsOnSilently(false);
}

void PlayerShopPanel::OnAddNewShopItem() {
    // The rows on the page are counted, including one that OnStackSuccess has just added: with 9
    // the dialog opens, with 10 the alert appears.
    if (PanelList[kMinePage]->ItemCount() < kOwnGoodsLimit)
        SellSeting->Show();
    else
        Alert::ShowWithKey("player_shop_stack_has_reached_limit");
}

void PlayerShopPanel::OnStackSuccess(Ptr<PlayerShopItemData> item) {
    // The new row appears at once, and the lists from the server replace it after the delay.
    PanelList[kMinePage]->AddData(std::move(item));
    PromptRotation::Show(kRefreshWait);
    // Two listings in quick succession thus end in one refresh and one alert, timed from the later
    // listing.
    CancelCalls({this, &Self::Refresh});
    CallLater({this, &Self::Refresh}, kRefreshDelay);
}

void PlayerShopPanel::Refresh() {
    PromptRotation::Hide();
    RequestLists();
    Alert::ShowWithKey("player_shop_upload_success");
}

void PlayerShopPanel::OnBuySuccess(int id) {
    Alert::ShowWithKey("shop_buy_success");
    // OnHide does not clear `_shopAllData`, so a reply that comes after closing still finds its
    // goods. For an id that is not in it, the alert is all that happens: nothing is deducted or
    // downloaded here.
    const Ptr<PlayerShopItemData> goods = _shopAllData.ValueOr(id);
    if (!goods) return;
    // Adjusts the balance shown without asking the server; the next pair of list replies sets it
    // anew.
    _currencyModule->UseCurrency(goods->BuyType, goods->Price);
    Make<PlayerShopDownloader>()->Download(goods->Id, goods->Thumb, goods->IsLocked);
    PanelList[kAllPage].Cast<PlayerShopList>()->BuySuccess(id);
}

void PlayerShopPanel::OnBuyError(int code) {
    // -3 and -2 stand for too little currency and -1 for goods withdrawn meanwhile. Other codes,
    // among them the 0 of a reply without `flat`, go through NetError with a general failure text
    // as fallback.
    const std::string key = code == -3 || code == -2 ? "shop_currency_not_enough"
                            : code == -1             ? "player_shop_has_withdrawed"
                                                     : NetError::GetErrorMessageKey(code, "shop_buy_fail");
    // Goods that the buyer's game would refuse are not sold, however often they are asked for, and the server
    // says why.
    const std::optional<WhatIsOver>& over = _buyCallback->Reason;
    Alert::Show(WhatIsOver::Because(
        engine::Localization::Translate(over ? "player_shop_goods_not_sold" : key), over));
}

void PlayerShopPanel::OnOfficialBuySuccess(Ptr<ShopRoleBuyCallbackMessage> /*reply*/) {
    if (const auto official = PanelList[kOfficialPage].Cast<OfficialShopList>()) official->MarkOwned();
    Alert::ShowWithKey("shop_buy_success");
    UiEvents().DispatchEvent(PlayerShopEvent(PlayerShopEvent::PlayerShopBuyOfficial));
}

void PlayerShopPanel::OnOfficialBuyFail(int code, const std::string& error) {
    // The empty fallback marks a code that has no text of its own; the server's error string is
    // then passed on in its place.
    const std::string key = NetError::GetErrorMessageKey(code, "");
    PromptText::ShowWithKey(key.empty() ? error : key, PromptTextPosition::Up);
}

} // namespace Script
