/*
 * Shows which email, phone, real name and password an account has, and offers a button where
 * something can be added or changed. OnShow reads the current account and passes each row through
 * ShowEither, which shows either a text or a button. The binding buttons open registration panels,
 * and a bind event runs OnShow again to refresh the rows. Real name and password are handled on a
 * web page.
 */
#include "account/profile/AccountView.h"

#include "account/AccountModule.h"
#include "account/screens/RegisterEmailPanel.h"
#include "account/screens/RegisterPhonePanel.h"
#include "core/application/GameApplication.h"
#include "core/events/UIEventDispatcher.h"
#include "core/ui/UICanvas.h"
#include "engine/text/Localization.h"
#include "engine/text/Pattern.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/UISound.h"
#include "shell/ui/WebPage.h"

namespace Script {
namespace {

// Both binding buttons share this code; the panel type is the only difference, and no view state
// is needed.
template <class Panel>
void OpenBinding() {
    PlayUISound(UIAudioEvent::CLICK);
    UIEventDispatcher::GetInstance()->GetPanel<Panel>()->Show(RegisterPanelType::Bind);
}

/// The value if there is one, or else the button that provides it.
void ShowEither(engine::Text& label, const engine::Button& button, const std::string& value) {
    label.SetText(value);
    label.Owner()->SetActive(!value.empty());
    button.Owner()->SetActive(value.empty());
}

} // namespace

void AccountView::Describe(engine::Type<AccountView>& type) {
    type.Field("emailText", &AccountView::emailText)
        .Field("phoneText", &AccountView::phoneText)
        .Field("realNameText", &AccountView::realNameText)
        .Field("passwordText", &AccountView::passwordText)
        .Field("emailBtn", &AccountView::emailBtn)
        .Field("phoneBtn", &AccountView::phoneBtn)
        .Field("realNameBtn", &AccountView::realNameBtn)
        .Field("passwordBtn", &AccountView::passwordBtn)
        .Field("logoutBtn", &AccountView::logoutBtn)
        .Field("pageNote", &AccountView::pageNote);
}

// Keeps the first and last character before the @ and puts four asterisks between them whatever
// the length: "someone" becomes "s****e". The first group is optional, so "ab" still matches and
// becomes "****b". An empty address stays empty, which ShowEither relies on to offer the button.
std::string AccountView::MaskEmail(std::string_view address) {
    return engine::Pattern(R"((\w?)(\w+)(\w)(@\w+\.[a-z]+(\.[a-z]+)?))")
        .Replace(engine::unicode::Trim(address), "$1****$3$4");
}

std::string AccountView::MaskPhone(std::string_view number) {
    // Decoded first, so that positions count characters and not bytes.
    std::u32string digits = engine::unicode::Decode(engine::unicode::Trim(number));
    // The first three and last four characters stay: 12345678901 becomes 123****8901. With seven
    // or fewer the loop does not run, and the signed size keeps the bound from wrapping round when
    // the number is empty.
    for (int i = 3; i < std::ssize(digits) - 4; ++i) digits[i] = U'*';
    return engine::unicode::Encode(digits);
}

void AccountView::OnInited() {
    emailBtn->onClick += &OpenBinding<RegisterEmailPanel>;
    phoneBtn->onClick += &OpenBinding<RegisterPhonePanel>;
    realNameBtn->onClick += {this, &AccountView::OpenAccountPage};
    passwordBtn->onClick += {this, &AccountView::OpenAccountPage};
    logoutBtn->onClick += {this, &AccountView::OnLogout};
    // The listener is added once and is not tied to showing or hiding the view.
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->AddEventListener(
        AccountEvent::BindEvent, {this, &AccountView::OnShow});
}

void AccountView::OpenAccountPage() {
    PlayUISound(UIAudioEvent::CLICK);
    // The note appears only if the page was reported as opened.
    if (OpenWebPage(GameConfigData::GetWebServer("/hm/web/account"))) StartTask(ShowPageNote());
}

Task AccountView::ShowPageNote() {
    constexpr float kSeconds = 4;
    pageNote->SetActive(true);
    // Waits in real time without blocking; OnShow also hides the note, so a reopened view starts
    // without it.
    co_await engine::RealSeconds(kSeconds);
    pageNote->SetActive(false);
}

void AccountView::OnShow() {
    pageNote->SetActive(false);
    // An account must be present whenever this runs, after a bind event too, as the pointer is not
    // tested.
    const AccountInfo& account = *RequireModule<AccountModule>().CurrentAccount;
    ShowEither(*emailText, *emailBtn, MaskEmail(account.email));
    ShowEither(*phoneText, *phoneBtn, MaskPhone(account.phone));
    ShowEither(*realNameText, *realNameBtn,
               account.cert == 1 ? engine::Localization::Translate("已完成") : "");
    // A guest or a social login has a password only once an address or a number is bound, which sets one:
    // until then there is none to change, and the rows above are the way to get one.
    const bool hasPassword = (account.LoginType != AccountLoginType::Guest && !IsSocial(account.LoginType)) ||
                             !account.email.empty() || !account.phone.empty();
    // Here the empty text means that a password exists, which brings up the button to change it.
    // Otherwise the row says that none is set.
    ShowEither(*passwordText, *passwordBtn,
               hasPassword ? "" : engine::Localization::Translate("account_password_unset"));
}

void AccountView::OnLogout() {
    PlayUISound(UIAudioEvent::CLICK);
    RequireModule<AccountModule>().Logout();
    Hide();
}

} // namespace Script
