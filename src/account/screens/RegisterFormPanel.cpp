/*
 * Runs the parts of a registration form that its variants share: input checks, a message that
 * hides itself, the state of the confirm button and the change to the success view. A failed check
 * goes through ShowTimedError, which starts a task that shows the message, empties the passwords
 * and waits before hiding it. Whether the message label is active is the shared state:
 * UpdateConfirm reads it, so the button stays off while a message stands.
 */
#include "account/screens/RegisterFormPanel.h"

#include "account/AccountModule.h"
#include "account/screens/WordFilter.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/Text.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/UISound.h"

#include <algorithm>
#include <array>

namespace Script {
namespace {

using engine::Localization;

/// Of a name or a password, in bytes.
constexpr int kShortest = 6;
constexpr float kMessageSeconds = 2;

} // namespace

void RegisterFormPanel::Describe(engine::Type<RegisterFormPanel>& type) {
    type.Base<CommonPanel>()
        .Field("UserText", &RegisterFormPanel::UserText)
        .Field("PasswordText", &RegisterFormPanel::PasswordText)
        .Field("ConfirmText", &RegisterFormPanel::ConfirmText)
        .Field("ConfirmBtn", &RegisterFormPanel::ConfirmBtn)
        .Field("CloseBtn", &RegisterFormPanel::CloseBtn)
        .Field("InfoText", &RegisterFormPanel::InfoText)
        .Field("ContinueBtn", &RegisterFormPanel::ContinueBtn)
        .Field("registerObj", &RegisterFormPanel::registerObj)
        .Field("successObj", &RegisterFormPanel::successObj);
}

void RegisterFormPanel::OnInited() {
    CommonPanel::OnInited();
    ConfirmBtn->onClick += {this, &RegisterFormPanel::OnConfirm};
    CloseBtn->onClick += {this, &RegisterFormPanel::OnClose};
    ContinueBtn->onClick += {this, &RegisterFormPanel::ContinueClick};
    for (const auto& field : {UserText, PasswordText, ConfirmText}) field->validator = AcceptWordCharacters;
    // SentFields is virtual, so a field that a derived form adds, such as CodeText, is watched as
    // well. The fields have to be bound by now.
    for (const auto& field : SentFields())
        field->onValueChanged += {this, [this](const std::string&) { UpdateConfirm(); }};
    RequireModule<AccountModule>().RegisterSuccessEvent += {this, &RegisterFormPanel::OnRegisterSuccess};
    RequireModule<AccountModule>().RegisterFailedEvent += {this, &RegisterFormPanel::OnRegisterFailed};
}

void RegisterFormPanel::OnShow() {
    for (const auto& field : {UserText, PasswordText, ConfirmText}) field->SetText("");
    // Follows the emptying of the fields, so that the UpdateConfirm inside it finds them blank and
    // turns the button off.
    HideError();
    registerObj->SetActive(true);
    successObj->SetActive(false);
    Owner()->SetAsLastSibling();
}

void RegisterFormPanel::OnClose() {
    PlayUISound(UIAudioEvent::RETURN);
    Hide();
}

void RegisterFormPanel::ContinueClick() {
    PlayUISound(UIAudioEvent::CLICK);
    Hide();
}

void RegisterFormPanel::OnRegisterSuccess() {
    PromptRotation::Hide();
    registerObj->SetActive(false);
    successObj->SetActive(true);
}

void RegisterFormPanel::OnRegisterFailed(const std::string& errorMessage) {
    PromptRotation::Hide();
    // Every form that ran OnInited hears this event, so one that is not on screen stays silent.
    if (IsActiveAndEnabled()) ShowTimedError(Line::User, errorMessage);
}

// Line::Code falls to the password field here; a form with a code field overrides this to give it
// a place of its own.
engine::RectTransform& RegisterFormPanel::AnchorOf(Line line) const {
    if (line == Line::User) return UserText->Rectangle();
    return PasswordText->Rectangle();
}

// The right-hand side runs only on failure and yields false: a length of 5 is below 6, so the
// message shows and the check fails.
bool RegisterFormPanel::CheckNameLength() {
    return AccountUtil::GetStringLength(UserText->GetText(), true) >= kShortest ||
           ShowTimedError(Line::User, Localization::Translate("register_info_name_short"));
}

bool RegisterFormPanel::CheckPasswordLength() {
    return AccountUtil::GetStringLength(PasswordText->GetText(), true) >= kShortest ||
           ShowTimedError(Line::Password, Localization::Translate("register_info_password_short"));
}

// Spaces at either end do not count, so "secret1 " and "secret1" match.
bool RegisterFormPanel::CheckConfirmation() {
    return Trimmed(PasswordText) == Trimmed(ConfirmText) ||
           ShowTimedError(Line::Password, Localization::Translate("register_info_different_password"));
}

std::string RegisterFormPanel::Trimmed(const Ref<engine::InputField>& field) {
    return engine::unicode::Trim(field->GetText());
}

void RegisterFormPanel::Place(engine::Text& label, Line line) const {
    label.Owner()->SetActive(true);
    // The label is switched on and the layout brought up to date before the anchor is read, so
    // that y comes from the current arrangement. Only y changes.
    engine::Layout::Flush();
    Vec3 position = label.Owner()->Position();
    position.y = AnchorOf(line).ScreenRect().y;
    label.Owner()->SetPosition(position);
}

void RegisterFormPanel::ShowError(Line line, const std::string& text) {
    InfoText->SetText(text);
    Place(*InfoText, line);
    ConfirmBtn->SetInteractable(false);
}

// The label goes off first, since UpdateConfirm keeps the button off while it is active.
void RegisterFormPanel::HideError() {
    InfoText->Owner()->SetActive(false);
    UpdateConfirm();
}

void RegisterFormPanel::UpdateConfirm() {
    // Usable once every field that the form shows holds something, and not while a message about the last
    // try shows.
    ConfirmBtn->SetInteractable(engine::NeedsText::AllFilled(SentFields()) &&
                                !InfoText->Owner()->IsActiveSelf());
}

// Returns at once, while the message runs on as a task. The constant false lets a check return
// this call as its own result.
bool RegisterFormPanel::ShowTimedError(Line line, const std::string& text) {
    StartTask(ShowErrorCo(line, text));
    return false;
}

// The text is taken by value because the task outlives the call that started it, and a reference
// could dangle after the wait.
Task RegisterFormPanel::ShowErrorCo(Line line, std::string text) {
    ShowError(line, text);
    // Emptied as the message appears, so that a password typed while it shows is kept.
    PasswordText->SetText("");
    ConfirmText->SetText("");
    co_await engine::Seconds(kMessageSeconds);
    // Turns the button on again only if the player has refilled the passwords in the meantime.
    HideError();
}

} // namespace Script
