/*
 * Draws the player's own profile from AccountModule and passes edits of name, signature and
 * portrait back to it. No edit is written into the view directly: the module's success event runs
 * OnShow again, which reads everything afresh, and its failure event raises an alert. The portrait
 * picker and the signature block share one place, so each is hidden when the other appears. A
 * preview in the picker changes only the image and is undone when the picker closes.
 */
#include "account/profile/ProfileView.h"

#include "account/AccountModule.h"
#include "account/profile/ModifyNamePanel.h"
#include "account/profile/PortraitSelectView.h"
#include "core/application/GameApplication.h"
#include "core/events/UIEventDispatcher.h"
#include "core/ui/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/protocol/NetError.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/PlayerLevelConfigData.h"
#include "shell/config/tables/PortraitConfigData.h"
#include "shell/config/tables/ShareConfigData.h"
#include "shell/game/GameRequestModule.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

constexpr int kStaminaReward = 202;

AccountModule& Account() { return RequireModule<AccountModule>(); }

/// An account for which the server sent none has an empty one.
Ptr<Net::RoleData> Role() {
    // CurrentAccount itself must exist; only its role may be missing. The empty role is made anew
    // for each call and not stored, so it is good for reading only.
    return Account().CurrentAccount->roleData ? Account().CurrentAccount->roleData : Make<Net::RoleData>();
}

void EditName() {
    PlayUISound(UIAudioEvent::CLICK);
    UIEventDispatcher::GetInstance()->GetPanel<ModifyNamePanel>()->Show(Account().GetNickName(),
                                                                        [](const std::string& name) {
                                                                            // The name is compared when the dialog delivers it,
                                                                            // so confirming it unchanged sends no request.
                                                                            if (name != Role()->nickName)
                                                                                Account().SetPlayerName(name);
                                                                        });
}

void EditSignature() {
    PlayUISound(UIAudioEvent::CLICK);
    // The dialog's result goes straight to AccountModule, without the comparison that the name
    // gets.
    UIEventDispatcher::GetInstance()->GetPanel<ModifySignPanel>()->Show(
        Account().GetSignature(), {&Account(), &AccountModule::SetPlayerSign});
}

// The text is chosen by the code alone; the error string that comes with it is not shown.
void OnUpdateFailed(int code, const std::string& /*error*/) {
    Alert::ShowWithKey(NetError::GetErrorMessageKey(code, "system_exception"));
}

} // namespace

void ProfileView::Describe(engine::Type<ProfileView>& type) {
    type.Field("idText", &ProfileView::idText)
        .Field("modifyNameBtn", &ProfileView::modifyNameBtn)
        .Field("lvText", &ProfileView::lvText)
        .Field("nameText", &ProfileView::nameText)
        .Field("icon", &ProfileView::icon)
        .Field("expSlider", &ProfileView::expSlider)
        .Field("expText", &ProfileView::expText)
        .Field("signText", &ProfileView::signText)
        .Field("signHint", &ProfileView::signHint)
        .Field("modifySignBtn", &ProfileView::modifySignBtn)
        .Field("portraitSelect", &ProfileView::portraitSelect)
        .Field("signView", &ProfileView::signView);
}

void ProfileView::OnInited() {
    modifyNameBtn->onClick += &EditName;
    modifySignBtn->onClick += &EditSignature;
    icon->Owner()->GetComponent<engine::Button>()->onClick += {this, &ProfileView::OpenPortraitSelect};
    // The preview only changes the picture on the profile. These two handlers are assigned, not
    // added, so the picker reports to this view alone.
    portraitSelect->OnSelectChanged = {
        this, [this](Ptr<PortraitData> portrait) { ShowPortrait(*icon, *portrait); }};
    portraitSelect->OnClose = {this, &ProfileView::ClosePortraitSelect};
    portraitSelect->Init();
    // The handler is static and is not removed in OnDisabled, so share rewards are also noticed
    // while the profile is not on screen.
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->AddEventListener(ShareEvent::RewardEvent,
                                                                                   &OnShareReward);
}

// Each subscription here has its counterpart in OnDisabled. One left out there would be added
// again at the next enabling, and the handler would then run twice for each event.
void ProfileView::OnEnabled() {
    Account().UpdatePlayerSuccessEvent += {this, &ProfileView::OnShow};
    Account().UpdatePlayerFailedEvent += &OnUpdateFailed;
}

void ProfileView::OnDisabled() {
    Account().UpdatePlayerSuccessEvent -= {this, &ProfileView::OnShow};
    Account().UpdatePlayerFailedEvent -= &OnUpdateFailed;
}

void ProfileView::OnShow() {
    idText->SetText(std::to_string(Account().GetIndex()));
    signText->SetText(Account().GetSignature());
    signHint->Owner()->SetActive(Account().GetSignature().empty());
    nameText->SetText(Account().GetNickName());
    const Ptr<Net::RoleData> role = Role();
    // A level that the table lacks leaves the bar and both texts as they are.
    if (const auto level = DataConfigManager::GetInstance()
                               ->GetConfigData<PlayerLevelConfigData>("player_level_data")
                               ->GetPlayerLevel(role->level)) {
        // The cast keeps the fraction: 150 of 600 gives 0.25. A NextLevelExp of 0 would divide by
        // zero, so the bar is shown full instead.
        expSlider->SetValue(level->NextLevelExp > 0 ? static_cast<float>(role->exp) / level->NextLevelExp
                                                    : 1);
        expText->SetText(CountOutOf(role->exp, level->NextLevelExp));
        lvText->SetText(std::to_string(role->level));
    }
    // As OnShow also runs after a successful update, this closes an open picker and draws the
    // portrait from the refreshed role.
    ClosePortraitSelect();
}

void ProfileView::OpenPortraitSelect() {
    signView->SetActive(false);
    portraitSelect->Show();
}

// Runs from OnShow as well as from the picker's OnClose, so the picker may already be hidden.
// Hiding it does not raise OnClose, which only its Close does, so the two do not call each other
// in a circle.
void ProfileView::ClosePortraitSelect() {
    portraitSelect->Hide();
    signView->SetActive(true);
    ShowPortrait(*icon, Role()->icon);
}

// The reward may stand in either of the two slots, and one match is enough to ask for the power
// again. An event without share data is ignored.
void ProfileView::OnShareReward(const CoreEvent& event) {
    const Ptr<ShareData> share = event.Cast<ShareEvent>().Data.ShareData;
    if (share && (share->ShareRewardType1 == kStaminaReward || share->ShareRewardType2 == kStaminaReward))
        RequireModule<GameRequestModule>().GetPowerMessage();
}

} // namespace Script
