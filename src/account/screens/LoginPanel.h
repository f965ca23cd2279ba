#pragma once

#include "account/AccountLoginType.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace Script {

class LoginHandler;
class UText;

/// The login screen. It repeats the remembered login, or collects and checks what a new one needs.
class LoginPanel : public CommonPanel {
public:
    Ref<engine::Button> LoginBtn, TimeoutBtn, GuestLoginBtn, RegisterBtn;
    Ref<engine::InputField> UserName, Password;
    Ref<engine::Image> Waiting;
    /// The error strip, and its text.
    Ref<engine::Image> Timeout;
    Ref<UText> Info;
    Ref<engine::Text> VersionText;
    Ref<engine::Button> qqLoginBtn, weChatLoginBtn, telephoneLoginBtn, emailLoginBtn;
    /// Hidden whenever the screen shows, so a layout that offers accounts by name binds a control of its own.
    Ref<engine::Button> intranetLoginBtn;
    Ref<SceneObject> internterLoginPanrent, thirdLoginPanrent;
    Ref<UText> userPlaceholder;
    Ref<engine::Toggle> userAgreementToggle;
    Ref<engine::Button> userAgreementLinkBtn;
    /// They show which mode is chosen.
    Ref<SceneObject> telephoneMark, emailMark, registeredMark;

    static void Describe(engine::Type<LoginPanel>& type);

    void ShowError(const std::string& term);
    void HideError();
    bool OnKeyDown(const std::string& /*key*/) override { return false; }
    bool OnKeyUp(const std::string& /*key*/) override { return false; }

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void WireControls();
    void RegiseterLogin();
    void CheckAutoLogin();
    void FillRememberedLogin();
    /// The remembered password was refused: the form asks for the account's password, and says why.
    void ForgetRefusedPassword();
    void ShowRefusedLogin();

    void OnTelephoneLogin();
    void OnEmailLogin();
    void OnTelephoneAndEmailLogin();
    void OnShowRegisterLogin();
    void OnInternallyLoginClick(AccountLoginType loginType);
    void SetLoginType(AccountLoginType loginType);

    void OnLogin();
    void OnInternallyLogin(AccountLoginType loginType);
    void OnQQLogin() { OnThridLogin(AccountLoginType::QQ); }
    void OnWeChatLogin() { OnThridLogin(AccountLoginType::WeChat); }
    void OnThridLogin(AccountLoginType loginType);
    void OnGuestLogin();
    void OnRegister();
    void OnReturn();
    void OnLick();
    /// False, with an alert, if the box is not ticked.
    bool IsAgreeUserAgreement() const;
    LoginHandler& HandlerOf(AccountLoginType loginType);

    void OnLogout();
    void OnLoginSuccess();
    void OnLoginFailed(int code, const std::string& description);
    void OnRegisterSuccess();
    void OnReloginFailed() { Show(); }
    void OnSendDataError();
    void ClearAllInfo();
    void ClearAccountInfo();

    AccountLoginType _currentLoginType = AccountLoginType::Null;
    /// The login under way repeats the remembered one.
    bool _isAutoLogin = false;
    Map<AccountLoginType, Ptr<LoginHandler>> _loginDic;
};

} // namespace Script
