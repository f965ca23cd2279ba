#pragma once

#include "screens/StartGamePanelButton.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine

namespace Script {

struct MailListCallbackMessage;

/// The hub that the player sees after logging in and between levels. It plays the menu music.
class StartGamePanel : public CommonPanel {
public:
    Ref<engine::Button> RoleInfoBtn, AdventureBtn, DailyStageBtn, LevelLibBtn, MyLevelBtn, ShopBtn, DealBtn;
    Ref<engine::Button> FeedbackBtn, PresentBtn, ShareBtn, SettingBtn, MailBtn, qqGroup;
    /// These three are optional.
    Ref<engine::Image> RoleIconImage;
    Ref<engine::Text> RoleNameText, RoleLevelText;
    Ref<engine::Slider> dailySlider;
    Ref<engine::Text> dailyProgress;
    Ref<SceneObject> annoumentNewIcon, mailNewIcon;

    static void Describe(engine::Type<StartGamePanel>& type);

    /// No key closes the menu.
    bool OnKeyDown(const std::string& /*key*/) override { return true; }
    void OnChangeAccount();
    void OnExit();
    /// Marks the mail button while any mail is unread.
    void OnMailList(Ptr<MailListCallbackMessage> reply);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void BindButtons();
    void JoinEvents();
    /// Plays the click and raises the button's event.
    void Announce(StartGamePanelButton button) const;
    void OnRoleInfo();
    void OnAdventure();
    void OnLevelLib();
    void OnMyLevel();
    void OnSetting();
    void OnDeal();
    void OnPlayerShopHide();
    void OnLoginSuccess();
    void OnLogout();
    void RefreshRoleInfo();
    void OnDailyProgress(const CoreEvent& event);
    void OnAnnouncementUpdate(const CoreEvent& event);
};

} // namespace Script
