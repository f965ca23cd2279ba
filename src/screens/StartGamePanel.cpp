/*
 * Runs the main menu: it opens the other screens, shows the player's role and marks new mail and
 * announcements. OnInited binds the buttons and joins the events, then shows the menu at once if
 * the player is already logged in. After that, login, logout and level events drive the menu and
 * its music. Screens that replace the menu hide it, and a closing event brings it back through
 * Show, while others open with the menu left active.
 */
#include "screens/StartGamePanel.h"

#include "account/AccountModule.h"
#include "account/profile/AccountPanel.h"
#include "audio/AudioManager.h"
#include "economy/adventure/AdventureLevelPanel.h"
#include "economy/daily_stage/DailyStagePanel.h"
#include "economy/mail/MailModule.h"
#include "economy/mail/MailPanel.h"
#include "economy/player_shop/PlayerShopPanel.h"
#include "economy/shop/ShopPanel.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "net/messages/RewardMessages.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "screens/ContactPanel.h"
#include "screens/feedback/FeedbackPanel.h"
#include "screens/notices/AnnouncementPanel.h"
#include "screens/settings/GameSettingPanel.h"
#include "screens/settings/MobileGameSettingPanel.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

/// The occasion of a share that starts from the menu.
constexpr int kMenuShare = 9;

// Free functions, so the level events can take them directly without naming the panel as owner.
void PlayMusic() { AudioManager::GetInstance()->PlayMainUIAudio(UIAudioEvent::WELCOME); }
void StopMusic() { AudioManager::GetInstance()->StopMainUIAudio(); }

} // namespace

void StartGamePanel::Describe(engine::Type<StartGamePanel>& type) {
    using Self = StartGamePanel;
    // OnChangeAccount and OnExit are described as methods because BindButtons attaches them to no
    // button; this makes them known to the engine by name.
    type.Base<CommonPanel>()
        .Field("RoleInfoBtn", &Self::RoleInfoBtn)
        .Field("RoleIconImage", &Self::RoleIconImage)
        .Field("RoleNameText", &Self::RoleNameText)
        .Field("RoleLevelText", &Self::RoleLevelText)
        .Field("AdventureBtn", &Self::AdventureBtn)
        .Field("DailyStageBtn", &Self::DailyStageBtn)
        .Field("LevelLibBtn", &Self::LevelLibBtn)
        .Field("MyLevelBtn", &Self::MyLevelBtn)
        .Field("ShopBtn", &Self::ShopBtn)
        .Field("DealBtn", &Self::DealBtn)
        .Field("FeedbackBtn", &Self::FeedbackBtn)
        .Field("PresentBtn", &Self::PresentBtn)
        .Field("ShareBtn", &Self::ShareBtn)
        .Field("SettingBtn", &Self::SettingBtn)
        .Field("MailBtn", &Self::MailBtn)
        .Field("qqGroup", &Self::qqGroup)
        .Field("dailySlider", &Self::dailySlider)
        .Field("dailyProgress", &Self::dailyProgress)
        .Field("annoumentNewIcon", &Self::annoumentNewIcon)
        .Field("mailNewIcon", &Self::mailNewIcon)
        .Method("OnChangeAccount", &Self::OnChangeAccount)
        .Method("OnExit", &Self::OnExit);
}

// The events are joined before the login check, so a login that comes later still reaches
// OnLoginSuccess. The announcement mark stays off until an UpdateAnnoucementEvent turns it on.
void StartGamePanel::OnInited() {
    CommonPanel::OnInited();
    BindButtons();
    JoinEvents();
    AudioManager::GetInstance()->LoadMainUIAudio(UIAudioEvent::WELCOME);
    annoumentNewIcon->SetActive(false);
    // A login completed before this point raised its event with no listener here, so its handler
    // is called directly.
    if (RequireModule<AccountModule>().HasLogin) OnLoginSuccess();
}

void StartGamePanel::BindButtons() {
    RoleInfoBtn->onClick += {this, &StartGamePanel::OnRoleInfo};
    AdventureBtn->onClick += {this, &StartGamePanel::OnAdventure};
    LevelLibBtn->onClick += {this, &StartGamePanel::OnLevelLib};
    MyLevelBtn->onClick += {this, &StartGamePanel::OnMyLevel};
    DealBtn->onClick += {this, &StartGamePanel::OnDeal};
    // This handler and the one for the shop announce the click and open their panel without hiding
    // the menu.
    DailyStageBtn->onClick += {this, [this] {
                                   Announce(StartGamePanelButton::DailyStage);
                                   _panelController->ShowPanel<DailyStagePanel>();
                               }};
    ShopBtn->onClick += {this, [this] {
                             Announce(StartGamePanelButton::Shop);
                             _panelController->ShowPanel<ShopPanel>();
                         }};
    SettingBtn->onClick += {this, &StartGamePanel::OnSetting};
    ShareBtn->onClick +=
        {this, [this] { _eventCenter->DispatchEvent(ShareEvent(ShareEvent::ShowEvent, {kMenuShare}, "")); }};
    // Feedback, announcements and contact open without a call to Announce, so no
    // StartGamePanelEvent is raised for them.
    FeedbackBtn->onClick += {this, [this] { _panelController->ShowPanel<MobileFeedbackPanel>(); }};
    PresentBtn->onClick += {this, [this] { _panelController->ShowPanel<AnnouncementPanel>(); }};
    MailBtn->onClick += {this, [this] {
                             PlayUISound(UIAudioEvent::CLICK);
                             _panelController->ShowPanel<MailPanel>();
                         }};
    qqGroup->onClick += {this, [this] { _panelController->ShowPanel<ContactPanel>(); }};
}

void StartGamePanel::JoinEvents() {
    // Brings the menu back after OnLevelLib has hidden it.
    _eventCenter->AddEventListener(RemoteLevelListPanelEvent::CloseRemoteLevelListPanel,
                                   {this, &CommonPanel::Show});
    _eventCenter->AddEventListener(DailyStageProgressEvent::ProgressEvent,
                                   {this, &StartGamePanel::OnDailyProgress});
    _eventCenter->AddEventListener(RewardEvent::RefreshEvent, {this, &StartGamePanel::RefreshRoleInfo});
    _eventCenter->AddEventListener(UpdateAnnoucementEvent::UPDATEANNOUMENT,
                                   {this, &StartGamePanel::OnAnnouncementUpdate});

    LevelManager& levels = *LevelManager::GetInstance();
    // A level created from music leads to the player's own levels, just as a click on MyLevelBtn
    // does. Any other kind only hides the menu.
    levels.LevelCreatedEvent +=
        {this, [this](LevelCreateType how) { how == LevelCreateType::ByMusic ? OnMyLevel() : Hide(); }};
    // The menu music returns when play or editing ends. Editing also stops it here; the start of
    // play has no handler in this list.
    levels.LevelPlayQuitEvent += &PlayMusic;
    levels.LevelEditEvent += &StopMusic;
    levels.LevelEditQuitEvent += &PlayMusic;

    AccountModule& accounts = RequireModule<AccountModule>();
    accounts.LogoutEvent += {this, &StartGamePanel::OnLogout};
    accounts.LoginSuccessedEvent += {this, &StartGamePanel::OnLoginSuccess};
    accounts.UpdatePlayerSuccessEvent += {this, &StartGamePanel::RefreshRoleInfo};
    RequireModule<MailModule>().OnMailListSuccess += {this, &StartGamePanel::OnMailList};
}

// The mail list is requested anew at each showing. The answer comes later through MailModule's
// OnMailListSuccess, so until then the mail icon keeps its previous state.
void StartGamePanel::OnShow() {
    RefreshRoleInfo();
    NetManager::GetInstance()->SendCmdRequest(Make<MailListMessage>());
}

void StartGamePanel::Announce(StartGamePanelButton button) const {
    PlayUISound(UIAudioEvent::CLICK);
    _eventCenter->DispatchEvent(StartGamePanelEvent(button));
}

void StartGamePanel::OnRoleInfo() {
    Hide();
    Announce(StartGamePanelButton::Account);
    _panelController->ShowPanel<AccountPanel>();
}

void StartGamePanel::OnAdventure() {
    Announce(StartGamePanelButton::Adventure);
    Hide();
    _panelController->ShowPanel<AdventureLevelPanel>();
}

// Opens no panel itself: the LevelLib event is the only signal, and whoever listens to it has to
// show the list.
void StartGamePanel::OnLevelLib() {
    Announce(StartGamePanelButton::LevelLib);
    Hide();
}

void StartGamePanel::OnMyLevel() {
    Hide();
    Announce(StartGamePanelButton::MyLevel);
    _eventCenter->AddEventListener(LevelListPanelEvent::CloseLevelListPanel, {this, &CommonPanel::Show});
}

// GameSettingPanel is preferred when the panel controller has one; otherwise the mobile variant
// opens. The menu stays active behind either.
void StartGamePanel::OnSetting() {
    Announce(StartGamePanelButton::Setting);
    if (_panelController->GetPanel<GameSettingPanel>())
        _panelController->ShowPanel<GameSettingPanel>();
    else
        _panelController->ShowPanel<MobileGameSettingPanel>();
}

// The listener for the shop's closing is added before the shop opens and removed in
// OnPlayerShopHide, so each visit uses one registration. Without the removal, a second visit would
// leave two.
void StartGamePanel::OnDeal() {
    Announce(StartGamePanelButton::PlayerShop);
    _eventCenter->AddEventListener(PlayerShopEvent::PlayerShopHide,
                                   {this, &StartGamePanel::OnPlayerShopHide});
    _panelController->ShowPanel<PlayerShopPanel>();
    Hide();
}

void StartGamePanel::OnPlayerShopHide() {
    // Names the same event, object and method as the registration in OnDeal, which is how the
    // listener is identified.
    _eventCenter->RemoveListener(PlayerShopEvent::PlayerShopHide, {this, &StartGamePanel::OnPlayerShopHide});
    Show();
}

// The music is not touched here; stopping it belongs to OnLogout, which listens to LogoutEvent.
void StartGamePanel::OnChangeAccount() {
    PlayUISound(UIAudioEvent::CLICK);
    Hide();
    RequireModule<AccountModule>().Logout();
}

void StartGamePanel::OnExit() { engine::Engine::Quit(); }

// Reached from LoginSuccessedEvent and, when the player was logged in beforehand, straight from
// OnInited.
void StartGamePanel::OnLoginSuccess() {
    Show();
    PlayMusic();
}

void StartGamePanel::OnLogout() {
    StopMusic();
    Hide();
}

// Runs at each showing, after a player update and after a reward refresh. Without an account or
// role data it returns early and leaves the previous icon and texts in place.
void StartGamePanel::RefreshRoleInfo() {
    const AccountModule& accounts = RequireModule<AccountModule>();
    const Ptr<Net::RoleData> role = accounts.CurrentAccount ? accounts.CurrentAccount->roleData : nullptr;
    if (!role) return;

    // Each of the three controls is tested on its own, so a layout may leave out any of them. The
    // name comes from the account module, the icon and level from the role.
    if (RoleIconImage) ResourceModule::SetPortrait(role->icon, *RoleIconImage);
    if (RoleNameText) RoleNameText->SetText(accounts.GetNickName());
    if (RoleLevelText) RoleLevelText->SetText(fmt::format("Lv:{0}", role->level));
}

// The progress is a fraction: 0.5 goes to the slider as it is and to the text as "50%".
void StartGamePanel::OnDailyProgress(const CoreEvent& event) {
    const float progress = event.Cast<DailyStageProgressEvent>().progress;
    dailySlider->SetValue(progress);
    dailyProgress->SetText(fmt::format("{}%", engine::ToInt(progress * 100)));
}

void StartGamePanel::OnAnnouncementUpdate(const CoreEvent& event) {
    // An event of another type gives null here and leaves the icon unchanged.
    if (const auto* update = dynamic_cast<const UpdateAnnoucementEvent*>(&event))
        annoumentNewIcon->SetActive(update->isShow);
}

// A Status of 0 counts as unread, and null entries are skipped. Statuses 1 and 0 together show the
// icon; 1 and 1, or an empty list, hide it. The reply itself must not be null.
void StartGamePanel::OnMailList(Ptr<MailListCallbackMessage> reply) {
    mailNewIcon->SetActive(
        std::ranges::any_of(reply->datas, [](const auto& mail) { return mail && mail->Status == 0; }));
}

} // namespace Script
