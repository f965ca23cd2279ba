/*
 * Tries the remembered login when the screen shows, and otherwise turns a button press into a
 * login, through a LoginHandler kept for each type or, for guests, through AccountModule directly.
 * The outcome comes back as AccountModule events, which close the panel, put up an alert or refill
 * the form. _currentLoginType links these steps: SetLoginType writes it together with the marks
 * and the placeholder, and the login, failure and registration paths read it to choose their
 * branch.
 */
#include "account/screens/LoginPanel.h"

#include "account/AccountModule.h"
#include "account/LoginHandler.h"
#include "account/ZemSocial.h"
#include "account/screens/RegisterPhonePanel.h"
#include "account/screens/WordFilter.h"
#include "core/events/UIEventDispatcher.h"
#include "engine/files/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/Toggle.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetErrorCode.h"
#include "net/protocol/NetManager.h"
#include "shell/game/GameVersion.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using enum AccountLoginType;
using engine::Localization;
using Content = engine::InputField::Content;

constexpr std::string_view kAgreementKey = "UserPrivacyAgreement";
/// Set while the remembered password is one that the server refused, until a login succeeds.
constexpr std::string_view kRefusedKey = "RememberedLoginRefused";

// A missing key reads as 1, so the box starts ticked until the player unticks it and 0 is stored.
bool GetUserAgreement() { return engine::Preferences::GetInt(kAgreementKey, 1) != 0; }
void SetUserAgreement(bool isAgreement) { engine::Preferences::SetInt(kAgreementKey, isAgreement ? 1 : 0); }

bool IsPhoneOrEmail(AccountLoginType type) { return type == Telephone || type == Email; }
// Guest counts as not chosen: CheckAutoLogin does not repeat a guest login, and OnLogin falls back
// to Telephone.
bool IsChosen(AccountLoginType type) { return type != Null && type != Guest; }

/// False, with an alert, if there is none.
bool RequireNetwork() {
    if (NetManager::IsNetWorkAvailable()) return true;
    Alert::Show(Localization::Translate("网络连接不可用"));
    PromptRotation::Hide();
    return false;
}

} // namespace

void LoginPanel::Describe(engine::Type<LoginPanel>& type) {
    type.Base<CommonPanel>()
        .Field("LoginBtn", &LoginPanel::LoginBtn)
        .Field("UserName", &LoginPanel::UserName)
        .Field("Password", &LoginPanel::Password)
        .Field("Waiting", &LoginPanel::Waiting)
        .Field("Timeout", &LoginPanel::Timeout)
        .Field("TimeoutBtn", &LoginPanel::TimeoutBtn)
        .Field("GuestLoginBtn", &LoginPanel::GuestLoginBtn)
        .Field("RegisterBtn", &LoginPanel::RegisterBtn)
        .Field("Info", &LoginPanel::Info)
        .Field("VersionText", &LoginPanel::VersionText)
        .Field("qqLoginBtn", &LoginPanel::qqLoginBtn)
        .Field("weChatLoginBtn", &LoginPanel::weChatLoginBtn)
        .Field("telephoneLoginBtn", &LoginPanel::telephoneLoginBtn)
        .Field("emailLoginBtn", &LoginPanel::emailLoginBtn)
        .Field("intranetLoginBtn", &LoginPanel::intranetLoginBtn)
        .Field("internterLoginPanrent", &LoginPanel::internterLoginPanrent)
        .Field("thirdLoginPanrent", &LoginPanel::thirdLoginPanrent)
        .Field("userPlaceholder", &LoginPanel::userPlaceholder)
        .Field("userAgreementToggle", &LoginPanel::userAgreementToggle)
        .Field("userAgreementLinkBtn", &LoginPanel::userAgreementLinkBtn)
        .Field("telephoneMark", &LoginPanel::telephoneMark)
        .Field("emailMark", &LoginPanel::emailMark)
        .Field("registeredMark", &LoginPanel::registeredMark)
        .Method("OnLogin", &LoginPanel::OnLogin)
        .Method("OnShowRegisterLogin", &LoginPanel::OnShowRegisterLogin);
}

void LoginPanel::OnInited() {
    CommonPanel::OnInited();
    HideError();
    WireControls();
    if (Waiting) Waiting->Owner()->SetActive(false);
    thirdLoginPanrent->SetActive(true);
    internterLoginPanrent->SetActive(true);

    AccountModule& account = RequireModule<AccountModule>();
    account.LogoutEvent += {this, &LoginPanel::OnLogout};
    account.LoginSuccessedEvent += {this, &LoginPanel::OnLoginSuccess};
    account.LoginFailedEvent += {this, &LoginPanel::OnLoginFailed};
    account.RegisterSuccessEvent += {this, &LoginPanel::OnRegisterSuccess};
    account.ReloginFailedEvent += {this, &LoginPanel::OnReloginFailed};
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &LoginPanel::OnSendDataError};
    // Comes last because it may call Show at once, and that can start an automatic login whose
    // outcome arrives through the events hooked up above.
    RegiseterLogin();
}

void LoginPanel::WireControls() {
    // Set before the listener is added, so that restoring the stored answer does not write it
    // back.
    userAgreementToggle->SetIsOn(GetUserAgreement());
    userAgreementToggle->onValueChanged += &SetUserAgreement;
    Password->validator = AcceptWordCharacters;
    LoginBtn->onClick += {this, &LoginPanel::OnLogin};
    TimeoutBtn->onClick += {this, &LoginPanel::OnReturn};
    GuestLoginBtn->onClick += {this, &LoginPanel::OnGuestLogin};
    RegisterBtn->onClick += {this, &LoginPanel::OnRegister};
    userAgreementLinkBtn->onClick += {this, &LoginPanel::OnLick};
    qqLoginBtn->onClick += {this, &LoginPanel::OnQQLogin};
    weChatLoginBtn->onClick += {this, &LoginPanel::OnWeChatLogin};
    telephoneLoginBtn->onClick += {this, &LoginPanel::OnTelephoneLogin};
    emailLoginBtn->onClick += {this, &LoginPanel::OnEmailLogin};
    if (intranetLoginBtn) intranetLoginBtn->onClick += {this, &LoginPanel::OnShowRegisterLogin};
}

// Shows the panel at once if the whole UI is ready and otherwise waits for FirstUIInitedEvent,
// which also holds back the automatic login that OnShow may start.
void LoginPanel::RegiseterLogin() {
    UIModule& ui = RequireModule<UIModule>();
    if (ui.IsAllUIInited())
        Show();
    else
        ui.FirstUIInitedEvent += {this, &LoginPanel::Show};
}

void LoginPanel::OnShow() {
    HideError();
    if (intranetLoginBtn) intranetLoginBtn->Owner()->SetActive(false);
    VersionText->SetText(GameVersion::LocalVersion().ToString());
    CheckAutoLogin();
}

// A stored type of Telephone, for example, is repeated at once through its handler and the form is
// left as it is; Null or Guest goes on to prepare the form for input. An unticked agreement stops
// both.
void LoginPanel::CheckAutoLogin() {
    if (!userAgreementToggle->IsOn()) return;
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    // Set before the test, as OnLoginFailed later needs _currentLoginType to find the handler that
    // was used.
    SetLoginType(storage.GetLastLoginType());
    if (IsChosen(_currentLoginType)) {
        PromptRotation::Show();
        _isAutoLogin = true;
        return HandlerOf(_currentLoginType).AutoLogin();
    }

    thirdLoginPanrent->SetActive(true);
    internterLoginPanrent->SetActive(true);
    const AccountLoginType last = storage.GetLastInternallyLoginType();
    if (IsPhoneOrEmail(last)) {
        FillRememberedLogin();
    } else if (!IsChosen(last) || last == Registered) {
        // Registered starts empty here because OnShowRegisterLogin fills the fields itself once
        // that mode is opened. A platform type such as QQ would leave them untouched.
        UserName->SetText("");
        Password->SetText("");
    }
    // The flag is kept in the preferences, so the reason shows again whenever the form is
    // prepared, until OnLoginSuccess removes it.
    if (engine::Preferences::GetInt(kRefusedKey) != 0) ShowRefusedLogin();
}

void LoginPanel::ForgetRefusedPassword() {
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    // Null stops CheckAutoLogin from sending the refused password again. The account id and the
    // internal login type stay, since ShowRefusedLogin rebuilds the form from them.
    storage.SetLastLoginType(Null);
    storage.SetLastLoginPassword("");
    engine::Preferences::SetInt(kRefusedKey, 1);
    ShowRefusedLogin();
}

void LoginPanel::ShowRefusedLogin() {
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    switch (storage.GetLastInternallyLoginType()) {
    case Registered: OnShowRegisterLogin(); break;
    case Email: OnEmailLogin(); break;
    case Telephone: OnTelephoneLogin(); break;
    default: break;
    }
    // Has to follow the switch: OnShowRegisterLogin may fill in remembered values, and these lines
    // leave just the account id.
    UserName->SetText(storage.GetLastLoginAccountId());
    Password->SetText("");
    ShowError("login_remembered_refused");
}

void LoginPanel::FillRememberedLogin() {
    UserName->SetText(LocalStorageManager::GetInstance()->GetLastLoginAccountId());
    Password->SetText(LocalStorageManager::GetInstance()->GetLastLoginPassword());
}

void LoginPanel::OnTelephoneLogin() {
    OnInternallyLoginClick(Telephone);
    UserName->validator = AcceptWordCharacters;
    UserName->SetContent(Content::Integer);
}

void LoginPanel::OnEmailLogin() { OnTelephoneAndEmailLogin(); }

void LoginPanel::OnTelephoneAndEmailLogin() {
    OnInternallyLoginClick(Email);
    // Cleared because the field is shared and another mode may have left AcceptWordCharacters on
    // it.
    UserName->validator = nullptr;
    UserName->SetContent(Content::Email);
}

void LoginPanel::OnShowRegisterLogin() {
    OnInternallyLoginClick(Registered);
    UserName->validator = AcceptWordCharacters;
    UserName->SetContent(Content::Standard);
    // Filled only when the stored login was of this kind, or a remembered phone number could turn
    // up as a user name.
    if (LocalStorageManager::GetInstance()->GetLastInternallyLoginType() == Registered) FillRememberedLogin();
}

void LoginPanel::OnInternallyLoginClick(AccountLoginType loginType) {
    thirdLoginPanrent->SetActive(false);
    internterLoginPanrent->SetActive(true);
    if (intranetLoginBtn) intranetLoginBtn->Owner()->SetActive(false);
    SetLoginType(loginType);
}

// Changes the mode on screen only; nothing is stored. Null and Guest show the telephone mark and
// placeholder, which matches the Telephone fallback in OnLogin.
void LoginPanel::SetLoginType(AccountLoginType loginType) {
    _currentLoginType = loginType;
    const bool byEmail = loginType == Email, byName = loginType == Registered;
    telephoneMark->SetActive(!byEmail && !byName);
    emailMark->SetActive(byEmail);
    registeredMark->SetActive(byName);
    userPlaceholder->SetTerm(byEmail ? "register_info_email"
                                     : (byName ? "login_user_name" : "login_user_telephone"));
}

void LoginPanel::OnLogin() {
    PlayUISound(UIAudioEvent::CLICK);
    OnInternallyLogin(IsChosen(_currentLoginType) ? _currentLoginType : Telephone);
}

// Checks agreement, then fields, then network, and stops at the first that fails, so the player
// sees one alert at a time and the prompt goes up only when a login follows.
void LoginPanel::OnInternallyLogin(AccountLoginType loginType) {
    if (!IsAgreeUserAgreement()) return;
    if (!engine::NeedsText::IsFilled(UserName->GetText()) ||
        !engine::NeedsText::IsFilled(Password->GetText()))
        return void(Alert::ShowWithKey("用户名或者密码是空"));
    if (!RequireNetwork()) return;
    // Marks this login as typed by the player, so that OnLoginFailed does not treat a refusal as
    // one of the remembered password.
    _isAutoLogin = false;
    PromptRotation::Show();
    HandlerOf(loginType).Login(engine::unicode::Trim(UserName->GetText()),
                               engine::unicode::Trim(Password->GetText()));
}

void LoginPanel::OnThridLogin(AccountLoginType loginType) {
    if (IsAgreeUserAgreement() && RequireNetwork()) HandlerOf(loginType).Login("", "");
}

void LoginPanel::OnGuestLogin() {
    PlayUISound(UIAudioEvent::CLICK);
    if (!IsAgreeUserAgreement() || !RequireNetwork()) return;
    _isAutoLogin = false;
    PromptRotation::Show();
    RequireModule<AccountModule>().Login(static_cast<int>(Guest));
}

void LoginPanel::OnRegister() {
    if (!IsAgreeUserAgreement()) return;
    PlayUISound(UIAudioEvent::CLICK);
    // Only the by-name mode announces registration with an event; the others, including no mode at
    // all, open the phone form.
    if (_currentLoginType == Registered)
        return _eventCenter->DispatchEvent(AccountEvent(AccountEvent::RegisterEvent));
    Owner()->SetActive(false);
    UIEventDispatcher::GetInstance()->GetPanel<RegisterPhonePanel>()->Show(RegisterPanelType::Register);
}

void LoginPanel::OnReturn() {
    HideError();
    LoginBtn->SetEnabled(true);
    PlayUISound(UIAudioEvent::RETURN);
}

void LoginPanel::OnLick() { Alert::ShowWithKey("user_agreement_text"); }

bool LoginPanel::IsAgreeUserAgreement() const {
    if (!userAgreementToggle->IsOn())
        Alert::Show(Localization::Translate("请勾选下方的服务协议，即可登录游戏"));
    return userAgreementToggle->IsOn();
}

// Makes the handler on first use and keeps it. The slot is held by reference, so the assignment
// lands in _loginDic and the next call for that type returns the same handler.
LoginHandler& LoginPanel::HandlerOf(AccountLoginType loginType) {
    Ptr<LoginHandler>& handler = _loginDic.GetOrAdd(loginType);
    if (!handler) {
        handler = Make<LoginHandler>(loginType);
        // A platform that cannot authorise says so, instead of the button seeming dead.
        handler->onFail = [](int status) {
            Alert::ShowWithKey(status == ZemErrorCode::NotInstall ? "login_social_missing" : "login_failed");
        };
    }
    return *handler;
}

void LoginPanel::ShowError(const std::string& term) {
    Timeout->Owner()->SetActive(true);
    Info->SetTerm(term);
}

void LoginPanel::HideError() { Timeout->Owner()->SetActive(false); }

void LoginPanel::OnLogout() {
    // Clears first: Show leads to CheckAutoLogin, which would log the player straight back in if
    // the last type were still stored.
    ClearAllInfo();
    Show();
}

void LoginPanel::OnLoginSuccess() {
    _isAutoLogin = false;
    engine::Preferences::Remove(kRefusedKey);
    HideError();
    Hide();
    LoginBtn->SetEnabled(true);
    RegisterBtn->SetEnabled(true);
    NetManager::GetInstance()->NetworkSendErrorEvent -= {this, &LoginPanel::OnSendDataError};
}

void LoginPanel::OnLoginFailed(int code, const std::string& /*description*/) {
    LoginBtn->SetEnabled(true);
    PromptRotation::Hide();
    const NetErrorCode error{code};
    // Only these two codes blame the account or the password. Any other failure says nothing about
    // whether the remembered login is still good.
    const bool isRefused = error == NetErrorCode::ACCOUNT_NOT_EXIST || error == NetErrorCode::PASSWORD_ERROR;
    // A remembered login is never dropped unsaid: a refused password is forgotten with the reason on the
    // form, and any other failure keeps it for the next start.
    if (std::exchange(_isAutoLogin, false) && !HandlerOf(_currentLoginType).isThirdLogin) {
        // Reached only for an automatic login by a type that is not a third party's. The exchange
        // has already reset the flag, so a later failure by hand takes the lower path.
        if (isRefused) return ForgetRefusedPassword();
        Alert::ShowWithKey(NetError::GetErrorMessageKey(code, "system_exception"));
        return FillRememberedLogin();
    }
    Alert::ShowWithKey(NetError::GetErrorMessageKey(code, "system_exception"));
    // PASSWORD_ERROR in Email mode empties both fields and forgets the internal type; the same
    // code in Registered mode keeps the typed text. Either way the mode returns to Null.
    if (isRefused && IsPhoneOrEmail(_currentLoginType))
        ClearAllInfo();
    else
        ClearAccountInfo();
}

void LoginPanel::OnRegisterSuccess() {
    AccountModule& module = RequireModule<AccountModule>();
    const Ptr<AccountInfo> account = module.CurrentAccount;
    // Logs the new account in at once. Outside the phone and e-mail modes that is by account id,
    // as type Registered.
    if (!IsPhoneOrEmail(_currentLoginType)) return module.Login(account->Id, account->Password, Registered);
    // The player may have switched between the two kinds after choosing the mode.
    SetLoginType(module.accountRegisterType == AccountRegisterType::Email ? Email : Telephone);
    module.Login(_currentLoginType == Email ? account->email : account->phone, account->Password,
                 _currentLoginType);
}

void LoginPanel::OnSendDataError() {
    PromptRotation::Hide();
    LoginBtn->SetEnabled(true);
    RegisterBtn->SetEnabled(true);
    Alert::ShowWithKey("net_connect_fail");
}

// Goes beyond ClearAccountInfo by forgetting the internal type too, so CheckAutoLogin empties the
// fields instead of filling them.
void LoginPanel::ClearAllInfo() {
    UserName->SetText("");
    Password->SetText("");
    ClearAccountInfo();
    LocalStorageManager::GetInstance()->SetLastInternallyLoginType(Null);
}

// With the stored type Null, the next start waits at the form instead of repeating a login. The
// typed text is left alone, and the content type goes back to Standard because a mode may have
// narrowed it.
void LoginPanel::ClearAccountInfo() {
    UserName->SetContent(Content::Standard);
    SetLoginType(Null);
    LocalStorageManager::GetInstance()->SetLastLoginType(Null);
    ZemSocial::Instance()->CancelAllAuth();
}

} // namespace Script
