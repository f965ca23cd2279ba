/*
 * Runs the shop's purchase dialogs from showing an item to acting on the server's answer.
 * ShopBuyView holds the shared path: Show stores the item and fills in the texts, OnConfirm sends
 * its goods id, and a successful reply opens the success view, updates the pages and closes the
 * dialog. Derived dialogs supply the steps that differ. ShopShowRoleView sends no purchase itself:
 * it raises BuyEvent, then hears of the purchase from the role dialog and of a saved role from the
 * account module, and picks its buttons again after either.
 */
#include "economy/shop/purchase/ShopBuyViews.h"

#include "account/AccountModule.h"
#include "economy/shop/ShopContents.h"
#include "economy/shop/ShopModule.h"
#include "economy/shop/bag/ShopBagContent.h"
#include "economy/shop/clothes/ShopClothesContent.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "economy/shop/purchase/Purchase.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/messages/RoleData.h"
#include "shell/ui/UISound.h"

namespace Script {

void ShopBuySuccessViewBase::Describe(engine::Type<ShopBuySuccessViewBase>& type) {
    using T = ShopBuySuccessViewBase;
    type.Field("CloseBtn", &T::CloseBtn)
        .Field("ConfirmBtn", &T::ConfirmBtn)
        .Field("EffectTrans", &T::EffectTrans);
}

void ShopBuySuccessViewBase::OnCreated() {
    CloseBtn->onClick += {this, [this] {
                              PlayUISound(UIAudioEvent::CLOSEWINDOW);
                              OnClose();
                          }};
    ConfirmBtn->onClick += {this, [this] {
                                PlayUISound(UIAudioEvent::CLICK);
                                OnConfirm();
                            }};
}

// Multiplying the step on the right turns the effect about its own axes. The step is per frame and
// not scaled by time, so at -2 degrees a full turn takes 180 frames, whatever the frame rate. A
// view without an effect is left alone.
void ShopBuySuccessViewBase::RotateEffect(Vec3 euler) {
    if (EffectTrans)
        EffectTrans->SetLocalRotation(
            engine::FromEuler(engine::ToEuler(EffectTrans->LocalRotation() * engine::FromEuler(euler))));
}

void ShopBuyRoleSuccessView::Describe(engine::Type<ShopBuyRoleSuccessView>& type) {
    type.Base<ShopBuySuccessViewBase>()
        .Field("Pic", &ShopBuyRoleSuccessView::Pic)
        .Field("WearBtn", &ShopBuyRoleSuccessView::WearBtn);
}

void ShopBuyRoleSuccessView::OnCreated() {
    // The base connects CloseBtn and ConfirmBtn; without this call the override would leave both
    // dead.
    ShopBuySuccessViewBase::OnCreated();
    if (WearBtn)
        WearBtn->onClick += {this, [this] {
                                 PlayUISound(UIAudioEvent::CLICK);
                                 // _roleId is read when the button is clicked, so this one
                                 // handler, added once, serves whichever role Show stored last.
                                 RequireModule<AccountModule>().SetPlayerRole(std::to_string(_roleId));
                                 OnConfirm();
                             }};
}

void ShopBuyRoleSuccessView::Show(const Ptr<IShopItemData>& data) {
    constexpr int kFirstRole = 510000, kLastRole = 519999;
    // The clothes dialog uses this view too, so the item may not be a role. Id 510003 is kept and
    // shows the wear button; 520001 lies outside the range, becomes 0 and hides it.
    _roleId = data->ItemId >= kFirstRole && data->ItemId <= kLastRole ? data->ItemId : 0;
    if (WearBtn) WearBtn->Owner()->SetActive(_roleId != 0);
    Owner()->SetActive(true);
    ShowThumb(*Pic, *data);
    // Has to follow ShowThumb, because the native size is taken from the picture the image holds
    // at that moment.
    Pic->SetNativeSize();
}

void ShopBuyRoleFailView::Describe(engine::Type<ShopBuyRoleFailView>& type) {
    type.Field("CloseBtn", &ShopBuyRoleFailView::CloseBtn);
}

void ShopBuyRoleFailView::OnCreated() {
    CloseBtn->onClick += {this, [this] { Owner()->SetActive(false); }};
}

void ShopBuyView::Describe(engine::Type<ShopBuyView>& type) {
    type.Field("ConfirmBtn", &ShopBuyView::ConfirmBtn)
        .Field("CancleBtn", &ShopBuyView::CancleBtn)
        .Field("CloseBtn", &ShopBuyView::CloseBtn);
}

void ShopBuyView::OnCreated() {
    CloseBtn->onClick += {this, &ShopBuyView::OnClose};
    ConfirmBtn->onClick += {this, &ShopBuyView::OnConfirm};
    CancleBtn->onClick += {this, &ShopBuyView::OnCancle};
}

// Replies are not compared with the dialog's own item, so being active is what ties a result to
// this dialog. OnDisabled must remove exactly the same view and method pairs that are added here.
void ShopBuyView::OnEnabled() {
    JoinPurchaseEvents(this, &ShopBuyView::OnBuySuccess, &ShopBuyView::OnBuyFailed);
}

void ShopBuyView::OnDisabled() {
    LeavePurchaseEvents(this, &ShopBuyView::OnBuySuccess, &ShopBuyView::OnBuyFailed);
}

void ShopBuyView::Show(Ptr<IShopItemData> data) {
    Owner()->SetActive(true);
    // Must come before Fill, which takes the item from this member and not from a parameter.
    _shopItemData = std::move(data);
    Fill();
}

// The dialog stays open after sending, since it hears the result only while active. Success closes
// it; a refusal shows the alert and leaves it open, so the player can confirm again or cancel.
void ShopBuyView::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    SendPurchase(std::to_string(_shopItemData->GoodsId));
}

void ShopBuyView::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Owner()->SetActive(false);
}

// ShowSuccess and FollowUp run while the dialog is still active and subscribed. Hiding comes last
// because it triggers OnDisabled, which leaves the purchase events.
void ShopBuyView::OnBuySuccess(Ptr<ShopRoleBuyCallbackMessage> reply) {
    ShowSuccess();
    FollowUp(reply);
    Owner()->SetActive(false);
}

void ShopBuyView::OnBuyFailed(int code, const std::string& text) { ShowPurchaseRefusal(code, text); }

void ShopBuyRoleView::Describe(engine::Type<ShopBuyRoleView>& type) {
    using T = ShopBuyRoleView;
    type.Base<ShopBuyView>()
        .Field("RoleImg", &T::RoleImg)
        .Field("TipsNumText", &T::TipsNumText)
        .Field("NameText", &T::NameText)
        .Field("SuccessView", &T::SuccessView)
        .Field("FailView", &T::FailView)
        .Field("ContentView", &T::ContentView)
        .Field("BagContentView", &T::BagContentView);
}

void ShopBuyRoleView::Fill() {
    ShowThumb(*RoleImg, *_shopItemData);
    TipsNumText->SetText(engine::Localization::Number(_shopItemData->CoinPrice));
    NameText->SetText(Translated(_shopItemData->Name));
}

void ShopBuyRoleView::ShowSuccess() { SuccessView->Show(_shopItemData); }

// Listeners of BuyRoleCallBack run before the pages are refreshed. The reply's equips are parsed
// once, and both the role page and the bag are filled from that one list, so the two agree.
// SetIdList comes before RefreshItem so that the redraw uses the new ids.
void ShopBuyRoleView::FollowUp(const Ptr<ShopRoleBuyCallbackMessage>& reply) {
    if (BuyRoleCallBack) BuyRoleCallBack(reply);
    const List<int> owned = ShopModule::ParseEquips(reply->equips);
    ContentView->SetIdList(owned);
    ContentView->RefreshItem();
    BagContentView->SetData(OwnedRoleRecords(owned));
}

void ShopBuyClothesView::Describe(engine::Type<ShopBuyClothesView>& type) {
    using T = ShopBuyClothesView;
    type.Base<ShopBuyView>()
        .Field("RoleImg", &T::RoleImg)
        .Field("NumText", &T::NumText)
        .Field("NameText", &T::NameText)
        .Field("SuccessView", &T::SuccessView)
        .Field("FailView", &T::FailView)
        .Field("ContentView", &T::ContentView);
}

void ShopBuyClothesView::Fill() {
    NumText->SetText(engine::Localization::Number(_shopItemData->CoinPrice));
    NameText->SetText(Translated(_shopItemData->Name));
    ShowThumb(*RoleImg, *_shopItemData);
}

void ShopBuyClothesView::ShowSuccess() { SuccessView->Show(_shopItemData); }

// Same order as for a role: the event, then the new ids, then the redraw. There is no bag page to
// update here.
void ShopBuyClothesView::FollowUp(const Ptr<ShopRoleBuyCallbackMessage>& reply) {
    if (BuyClothesCallBack) BuyClothesCallBack(reply);
    ContentView->SetIdList(ShopModule::ParseEquips(reply->equips));
    ContentView->RefreshItem();
}

void ShopBuyCoinView::Describe(engine::Type<ShopBuyCoinView>& type) {
    type.Base<ShopBuyView>()
        .Field("DiamondText", &ShopBuyCoinView::DiamondText)
        .Field("CoinText", &ShopBuyCoinView::CoinText)
        .Field("SuccessView", &ShopBuyCoinView::SuccessView);
}

void ShopBuyCoinView::Fill() {
    DiamondText->SetText(engine::Localization::Number(_shopItemData->DiamondPrice));
    // The name goes in as it stands, without the Translated step that the role and clothes dialogs
    // use.
    CoinText->SetText(_shopItemData->Name);
}

void ShopShowRoleView::Describe(engine::Type<ShopShowRoleView>& type) {
    using T = ShopShowRoleView;
    type.Field("CloseBtn", &T::CloseBtn)
        .Field("NameText", &T::NameText)
        .Field("InfoText", &T::InfoText)
        .Field("BuyBtn", &T::BuyBtn)
        .Field("UseBtn", &T::UseBtn)
        .Field("InUseObj", &T::InUseObj)
        .Field("buyRoleView", &T::_buyRoleView);
}

void ShopShowRoleView::OnCreated() {
    CloseBtn->onClick += {this, &ShopShowRoleView::OnClose};
    BuyBtn->onClick += {this, &ShopShowRoleView::OnBuy};
    if (UseBtn) UseBtn->onClick += {this, &ShopShowRoleView::OnUse};
    // Listens to the role dialog and not to the shop module: BuyRoleCallBack is raised only from
    // that dialog's FollowUp, so refusals and clothes purchases do not arrive here.
    _buyRoleView->BuyRoleCallBack += {this, &ShopShowRoleView::OnRoleBuy};
}

void ShopShowRoleView::OnEnabled() {
    RequireModule<AccountModule>().UpdatePlayerSuccessEvent += {this, &ShopShowRoleView::OnRoleSaved};
}

void ShopShowRoleView::OnDisabled() {
    RequireModule<AccountModule>().UpdatePlayerSuccessEvent -= {this, &ShopShowRoleView::OnRoleSaved};
}

void ShopShowRoleView::Show(Ptr<IShopItemData> data) {
    // Activating first subscribes the view through OnEnabled before _itemData is set, which is one
    // reason ShowActions checks it for null.
    Owner()->SetActive(true);
    _itemData = std::move(data);
    // The parameter has been moved from, so everything below reads the member.
    NameText->SetText(Translated(_itemData->Name));
    InfoText->SetText(Translated(_itemData->Desc));
    ShowActions();
    const auto& outfit = Net::RoleData::nudeModeClothes;
    RequireModule<DrassingMirror>().OpenMirror(_itemData->ItemId, List<int>(outfit.begin(), outfit.end()),
                                               "Idle");
}

void ShopShowRoleView::OnBuy() {
    PlayUISound(UIAudioEvent::CLICK);
    if (BuyEvent) BuyEvent(_itemData);
}

void ShopShowRoleView::OnRoleBuy(Ptr<ShopRoleBuyCallbackMessage>) {
    // The flag is set on the item object itself, so ShowActions now offers wearing instead of
    // buying, without waiting for new shop data.
    _itemData->isHas = true;
    ShowActions();
}

// The buttons do not change here. They switch to the worn mark when the account module reports the
// saved role and OnRoleSaved calls ShowActions.
void ShopShowRoleView::OnUse() {
    PlayUISound(UIAudioEvent::CLICK);
    RequireModule<AccountModule>().SetPlayerRole(std::to_string(_itemData->ItemId));
}

// Exactly one of three cases holds: not owned shows the buy button, owned but not worn shows the
// use button, and worn shows the mark. Worn implies owned here, so a role that the account wears
// but isHas denies still shows the buy button.
void ShopShowRoleView::ShowActions() {
    if (!_itemData) return;
    const bool owned = _itemData->isHas;
    const bool worn = owned && RequireModule<AccountModule>().GetWornRole() == _itemData->ItemId;
    BuyBtn->Owner()->SetActive(!owned);
    if (UseBtn) UseBtn->Owner()->SetActive(owned && !worn);
    if (InUseObj) InUseObj->SetActive(worn);
}

// OnDisabled does not close the mirror, so code that hides this view another way must call
// CloseMirror itself.
void ShopShowRoleView::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Owner()->SetActive(false);
    RequireModule<DrassingMirror>().CloseMirror();
}

} // namespace Script
