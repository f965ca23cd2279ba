/*
 * Supplies the phone side of registration by code: the settings and texts, the two requests, and
 * the handlers of their replies. MakeCodeRequest and MakeBindRequest build what is sent; the
 * handlers created in OnInited take the answers and pass them on to OnCodeSent, OnCodeRefused,
 * OnBound or OnBindError. OnFrame adds keyboard control of the form and remembers the next field
 * from one frame to the next.
 */
#include "account/screens/RegisterPhonePanel.h"

#include "account/AccountModule.h"
#include "account/screens/RegisterEmailPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "net/messages/AccountMessages.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/ui/PromptRotation.h"

namespace Script {
namespace {

using engine::Input, engine::Key;

bool GetTabDown() { return Input::WasPressed(Key::Tab); }
bool GetEnterDown() { return Input::WasPressed(Key::Return) || Input::WasPressed(Key::KeypadEnter); }

} // namespace

RegisterPhonePanel::RegisterPhonePanel()
    : CodeRegisterPanel({.registerType = AccountRegisterType::Telephone,
                         .pattern = ValidateInput::Type::PhoneNumber,
                         .wrongTerm = "register_info_phone_wrong",
                         .verifyTerm = "register_info_phone_verify",
                         .illegalTerm = "register_info_phone_verify_illegal",
                         .retryTerm = "register_info_phone_verify_retry",
                         .wrongFallback = "请输入正确的手机号",
                         .bindingConfirmsPassword = true}) {}

void RegisterPhonePanel::OnInited() {
    CodeRegisterPanel::OnInited();
    const auto validateResp = Make<NetResponseHandler<TelephoneValidateCallbackMessage>>(CmdId::PhoneCode);
    validateResp->OnSuccessEvent += {this, &RegisterPhonePanel::OnPhoneValidateRespSuccess};
    validateResp->OnErrorEvent += {this, &RegisterPhonePanel::OnPhoneValidateRespError};
    const auto bindResp = Make<NetResponseHandler<BindTelephoneCallbackMessage>>(CmdId::BindPhone);
    bindResp->OnSuccessEvent += {this, &RegisterPhonePanel::OnBindSuccess};
    bindResp->OnErrorEvent += {this, &RegisterPhonePanel::OnBindError};
}

// Tab is served before the focus is looked at again, so it acts on the target worked out in the
// previous frame. With no field of the cycle focused the target is null, and Tab does nothing.
void RegisterPhonePanel::OnFrame() {
    if (GetTabDown() && _nextField) _nextField->Focus();
    const std::array cycle{UserText, CodeText, PasswordText};
    _nextField = nullptr;
    // The remainder closes the circle: from PasswordText at 2, (2 + 1) % 3 gives 0, which is
    // UserText.
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (cycle[i]->IsFocused()) _nextField = cycle[(i + 1) % cycle.size()];

    // Enter is ignored while a prompt turns or the success view is up, so it cannot submit the
    // form again during either.
    if (GetEnterDown() && !PromptRotation::IsShow() && !bindSuccess->IsActiveSelf()) ConfirmBtn->OnSubmit();
}

Ptr<RequestMessage> RegisterPhonePanel::MakeCodeRequest(const std::string& user) const {
    return Make<PhoneCodeMessage>(user);
}

Ptr<RequestMessage> RegisterPhonePanel::MakeBindRequest(const std::string& user, const std::string& code,
                                                        const std::string& password) const {
    return Make<BindTelephoneMessage>(user, code, password);
}

Ref<CodeRegisterPanel> RegisterPhonePanel::Twin() const {
    return UIEventDispatcher::GetInstance()->GetPanel<RegisterEmailPanel>();
}

void RegisterPhonePanel::OnPhoneValidateRespSuccess(Ptr<TelephoneValidateCallbackMessage> reply) {
    OnCodeSent(reply->expire);
}

void RegisterPhonePanel::OnPhoneValidateRespError(int code, const std::string& error) {
    OnCodeRefused(NetError::GetTranslateErrorMessage(code, error));
}

void RegisterPhonePanel::OnBindSuccess(Ptr<BindTelephoneCallbackMessage> reply) {
    // The account takes the number from the reply, not from the input field, and has it before
    // OnBound runs.
    RequireModule<AccountModule>().CurrentAccount->phone = reply->phone;
    OnBound();
}

} // namespace Script
