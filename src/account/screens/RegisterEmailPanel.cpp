/*
 * Supplies the e-mail side of CodeRegisterPanel: the wording, the requests for a code and for
 * binding, and the handlers for their replies. Each reply is unpacked here and passed on to the
 * base through OnCodeSent, OnCodeRefused, OnBound or OnBindError, so the course of the form is
 * decided there and not in this class.
 */
#include "account/screens/RegisterEmailPanel.h"

#include "account/AccountModule.h"
#include "account/screens/RegisterPhonePanel.h"
#include "core/events/UIEventDispatcher.h"
#include "net/messages/AccountMessages.h"
#include "net/protocol/NetResponseHandler.h"

namespace Script {

// The designators have to keep the order in which Kind declares its fields, as C++ requires.
RegisterEmailPanel::RegisterEmailPanel()
    : CodeRegisterPanel({.registerType = AccountRegisterType::Email,
                         .pattern = ValidateInput::Type::Email,
                         .wrongTerm = "register_info_email_wrong",
                         .verifyTerm = "register_info_email_verify",
                         .illegalTerm = "register_info_email_verify_illegal",
                         .retryTerm = "register_info_email_verify_retry",
                         .wrongFallback = "请输入正确的邮箱",
                         .bindingConfirmsPassword = false}) {}

void RegisterEmailPanel::OnInited() {
    CodeRegisterPanel::OnInited();
    const auto validateResp = Make<NetResponseHandler<EmailValidateCallbackMessage>>(CmdId::EmailCode);
    validateResp->OnSuccessEvent += {this, &RegisterEmailPanel::OnValidateRespSuccess};
    validateResp->OnErrorEvent += {this, &RegisterEmailPanel::OnValidateRespError};
    const auto bindResp = Make<NetResponseHandler<BindEmailCallbackMessage>>(CmdId::BindEmail);
    bindResp->OnSuccessEvent += {this, &RegisterEmailPanel::OnBindSuccess};
    bindResp->OnErrorEvent += {this, &RegisterEmailPanel::OnBindError};
}

Ptr<RequestMessage> RegisterEmailPanel::MakeCodeRequest(const std::string& user) const {
    return Make<EmailCodeMessage>(user);
}

Ptr<RequestMessage> RegisterEmailPanel::MakeBindRequest(const std::string& user, const std::string& code,
                                                        const std::string& password) const {
    return Make<BindEmailMessage>(user, code, password);
}

// Looks up the phone panel that the dispatcher holds and does not create one.
Ref<CodeRegisterPanel> RegisterEmailPanel::Twin() const {
    return UIEventDispatcher::GetInstance()->GetPanel<RegisterPhonePanel>();
}

// The reply's expire is taken as a number of seconds.
void RegisterEmailPanel::OnValidateRespSuccess(Ptr<EmailValidateCallbackMessage> reply) {
    OnCodeSent(reply->expire);
}

void RegisterEmailPanel::OnBindSuccess(Ptr<BindEmailCallbackMessage> reply) {
    // Takes the address from the reply, not from the field, which may have been edited since. It
    // is stored before OnBound, so whatever runs there finds the new address. An account has to be
    // current.
    RequireModule<AccountModule>().CurrentAccount->email = reply->email;
    OnBound();
}

} // namespace Script
