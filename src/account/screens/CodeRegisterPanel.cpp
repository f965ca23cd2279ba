/*
 * Runs one form for two jobs, registering an account and binding one, with _panelType choosing
 * between them and _kind supplying the pattern, texts and register type. The code button starts a
 * countdown and requests a code; confirming checks the fields and then registers through
 * AccountModule or sends a bind request. Send records in _state what is under way and watches for
 * network failure, so that OnNetworkErrorEvent can pick the fitting message. The handlers for a
 * sent code, a refused code and a bind result end that watch.
 */
#include "account/screens/CodeRegisterPanel.h"

#include "account/AccountModule.h"
#include "account/screens/LoginPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using engine::Localization;

constexpr const char* kBindFailed = "绑定失败，请重试";
constexpr float kNoteSeconds = 5;

// Gives the built-in text when the term has no translation.
std::string TextOf(const char* term, const char* fallback) {
    return Localization::Find(term).value_or(fallback);
}

} // namespace

void CodeRegisterPanel::Describe(engine::Type<CodeRegisterPanel>& type) {
    type.Base<RegisterFormPanel>()
        .Field("ReceiveCodeText", &CodeRegisterPanel::ReceiveCodeText)
        .Field("UIBg2", &CodeRegisterPanel::UIBg2)
        .Field("CodeBtn", &CodeRegisterPanel::CodeBtn)
        .Field("CodeText", &CodeRegisterPanel::CodeText)
        .Field("bindSuccess", &CodeRegisterPanel::bindSuccess)
        .Field("SwitchBtn", &CodeRegisterPanel::SwitchBtn)
        .Method("ContinueClick", &CodeRegisterPanel::ContinueClick);
}

void CodeRegisterPanel::Show(RegisterPanelType type) {
    // Must be set before the panel is shown, because OnShow lays out the form by it.
    _panelType = type;
    CommonPanel::Show();
}

void CodeRegisterPanel::OnInited() {
    RegisterFormPanel::OnInited();
    SwitchBtn->onClick += {this, &CodeRegisterPanel::OnSwitch};
    CodeBtn->onClick += {this, &CodeRegisterPanel::OnCodeBtn};
    UserText->Owner()->GetComponent<ValidateInput>()->OnValidated = {this,
                                                                     &CodeRegisterPanel::OnPhoneValidate};
}

void CodeRegisterPanel::OnFirstFrame() { CodeBtn->SetInteractable(false); }

void CodeRegisterPanel::OnShow() {
    const bool binding = _panelType == RegisterPanelType::Bind;
    _state = State::None;
    // Ends a countdown or note left from an earlier showing. A stopped CodeTimer never reaches its
    // own ResetCodeBtn, which is why that is called below.
    StopAllTasks();
    RegisterFormPanel::OnShow();
    CodeText->SetText("");
    for (const Ref<SceneObject>& view : {bindSuccess, UIBg2, Ref<SceneObject>(ReceiveCodeText->Owner())})
        view->SetActive(false);
    // A request that was never answered may still be watched; its failure must not show up on the
    // fresh form.
    StopWatchingSend();
    ResetCodeBtn();
    ConfirmBtn->Owner()->GetComponentInChildren<UText>()->SetTerm(binding ? "register_info_bind"
                                                                          : "register_tile");
    // A field that nothing compares, and a switch that would turn a binding into a registration, only
    // mislead.
    ConfirmText->Owner()->SetActive(binding && _kind.bindingConfirmsPassword);
    SwitchBtn->Owner()->SetActive(!binding);
    // A binding is asked over the account screen, which its scrim dims as every dialog's does; a registration
    // stands in the login's place, on the marsh and under the title that the login showed.
    Owner()->Find("Backdrop")->SetActive(!binding);
    UpdateConfirm();
}

// A registration took the login's place, so closing it without having logged in brings the login
// back. A binding just closes.
void CodeRegisterPanel::OnClose() {
    RegisterFormPanel::OnClose();
    if (_panelType == RegisterPanelType::Register && !RequireModule<AccountModule>().HasLogin)
        UIEventDispatcher::GetInstance()->GetPanel<LoginPanel>()->Show();
}

void CodeRegisterPanel::OnSwitch() {
    // Hide, not OnClose, which would open the login panel along with the twin.
    Hide();
    Twin()->Show(RegisterPanelType::Register);
}

// Messages about the code are placed by the code button; the base class knows the places of the
// other lines.
engine::RectTransform& CodeRegisterPanel::AnchorOf(Line line) const {
    if (line == Line::Code) return CodeBtn->Rectangle();
    return RegisterFormPanel::AnchorOf(line);
}

void CodeRegisterPanel::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    _panelType == RegisterPanelType::Bind ? OnBind() : OnReg();
}

void CodeRegisterPanel::OnReg() {
    // The checks stop at the first that fails, so one error shows at a time and nothing is sent.
    if (!CheckNameLength() || !CheckPasswordLength() || !CheckCode()) return;
    // AccountModule sends this request itself, so the state that Send would record is set by hand.
    _state = State::Action;
    PromptRotation::Show();
    RequireModule<AccountModule>().Register(Trimmed(UserText), Trimmed(PasswordText), Trimmed(CodeText),
                                            _kind.registerType);
}

void CodeRegisterPanel::OnRegisterSuccess() {
    RegisterFormPanel::OnRegisterSuccess();
    UIBg2->SetActive(true);
}

void CodeRegisterPanel::OnBind() {
    // The cast to void drops the result of ShowTimedError, which a function returning nothing
    // could not pass on.
    if (!IsUserValid()) return void(ShowTimedError(Line::User, Localization::Translate(_kind.wrongTerm)));
    if (!CheckPasswordLength() || (_kind.bindingConfirmsPassword && !CheckConfirmation()) || !CheckCode())
        return;
    PromptRotation::Show();
    // Kept until the answer comes, so OnBound reports the password that was sent even if the field
    // has been edited since.
    _boundPassword = Trimmed(PasswordText);
    Send(State::Action, MakeBindRequest(Trimmed(UserText), Trimmed(CodeText), _boundPassword));
}

void CodeRegisterPanel::OnBound() {
    StopWatchingSend();
    PromptRotation::Hide();
    // The server now knows the account by this password alone.
    RequireModule<AccountModule>().OnPasswordSet(std::exchange(_boundPassword, {}));
    bindSuccess->SetActive(true);
    _eventCenter->DispatchEvent(AccountEvent(AccountEvent::BindEvent));
}

// The form stays open with its fields as they are, so the player can correct them and confirm
// again.
void CodeRegisterPanel::OnBindError(int code, const std::string& /*error*/) {
    StopWatchingSend();
    PromptRotation::Hide();
    ShowError(Line::Code,
              NetError::GetTranslateErrorMessage(code, TextOf("register_info_bind_fail", kBindFailed)));
}

bool CodeRegisterPanel::IsUserValid() const {
    return ValidateInput::IsMatch(UserText->GetText(), _kind.pattern);
}

bool CodeRegisterPanel::CheckCode() {
    return !Trimmed(CodeText).empty() || ShowTimedError(Line::Code, TextOf(_kind.illegalTerm, ""));
}

void CodeRegisterPanel::OnPhoneValidate(bool ok) {
    ok ? HideError() : ShowError(Line::User, Localization::Translate(_kind.wrongTerm));
    // During a countdown a valid entry must not free the button, or a second code could be
    // requested before the time is up.
    CodeBtn->SetInteractable(ok && !_waittingCode);
}

void CodeRegisterPanel::OnCodeBtn() {
    // Checked again here because ResetCodeBtn enables the button without looking at the field.
    if (!IsUserValid()) return ShowErrorByKey(_kind.wrongTerm, _kind.wrongFallback);
    CodeBtn->SetInteractable(false);
    _waittingCode = true;
    // The countdown starts with the request, not with its answer, and a refusal does not stop it.
    StartTask(CodeTimer());
    Send(State::GetCode, MakeCodeRequest(Trimmed(UserText)));
}

void CodeRegisterPanel::OnCodeSent(int expireSeconds) {
    StopWatchingSend();
    // A running CodeTimer reads this on every turn, so the countdown adopts the server's time at
    // its next step.
    _respCodeTime = expireSeconds;
    // The answer can arrive after the panel was closed, when there is nobody to show the note to.
    if (IsActiveAndEnabled()) StartTask(ShowReceiveCode());
}

void CodeRegisterPanel::OnCodeRefused(const std::string& text) {
    StopWatchingSend();
    ShowError(Line::Code, text);
}

Task CodeRegisterPanel::ShowReceiveCode() {
    ShowTerm(*ReceiveCodeText, "验证码已发送，请查收");
    Place(*ReceiveCodeText, Line::Code);
    co_await engine::Seconds(kNoteSeconds);
    ReceiveCodeText->Owner()->SetActive(false);
}

// The time left is worked out from the clock at the start, not by counting the waits, so slow
// frames do not add up to an error. With 60 seconds to wait and 12 gone, the label reads 48s. A
// time of 0 skips the loop and frees the button at once.
Task CodeRegisterPanel::CodeTimer() {
    const double start = engine::Time::Realtime();
    const Ref<engine::Text> label = CodeBtn->Owner()->GetComponentInChildren<engine::Text>();
    for (double elapsed = 0; elapsed < _respCodeTime; elapsed = engine::Time::Realtime() - start) {
        label->SetText(fmt::format("{}s", engine::ToInt(_respCodeTime - elapsed)));
        co_await engine::RealSeconds(1);
    }
    ResetCodeBtn();
}

void CodeRegisterPanel::ResetCodeBtn() {
    CodeBtn->Owner()->GetComponentInChildren<engine::Text>()->SetText(TextOf(_kind.verifyTerm, "获取验证码"));
    CodeBtn->SetInteractable(true);
    // Lets OnPhoneValidate control the button again.
    _waittingCode = false;
}

// The state comes first because a failed send calls the error handler before this returns.
// Removing the handler before adding it keeps it subscribed once, however many requests are made.
void CodeRegisterPanel::Send(State state, Ptr<RequestMessage> request) {
    _state = state;
    StopWatchingSend();
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &CodeRegisterPanel::OnNetworkErrorEvent};
    if (!NetManager::GetInstance()->SendCmdRequest(request)) OnNetworkErrorEvent();
}

void CodeRegisterPanel::StopWatchingSend() {
    NetManager::GetInstance()->NetworkSendErrorEvent -= {this, &CodeRegisterPanel::OnNetworkErrorEvent};
}

void CodeRegisterPanel::OnNetworkErrorEvent() {
    // A hidden panel shows no error; OnShow removes the leftover subscription the next time.
    if (!IsActiveAndEnabled()) return;
    PromptRotation::Hide();
    StopWatchingSend();
    // The same failure reads differently for a code, a binding and a registration. With
    // State::None no message is shown.
    if (_state == State::GetCode)
        ShowErrorByKey(_kind.retryTerm, "获取验证码失败，请重试");
    else if (_state == State::Action && _panelType == RegisterPanelType::Bind)
        ShowErrorByKey("register_info_bind_fail", kBindFailed);
    else if (_state == State::Action)
        ShowErrorByKey("register_info_fail", "注册失败，请重试");
}

void CodeRegisterPanel::ShowErrorByKey(const char* term, const char* fallback) {
    ShowError(Line::Code, TextOf(term, fallback));
}

} // namespace Script
