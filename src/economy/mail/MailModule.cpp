/*
 * Turns the replies to the mail list and mail use commands into module events, so panels can
 * listen without owning network handlers.
 */
#include "economy/mail/MailModule.h"

#include "net/protocol/NetResponseHandler.h"

namespace Script {

MailModule::MailModule()
    : mailListHandler(Make<NetResponseHandler<MailListCallbackMessage>>(CmdId::MailList)),
      useMailHandler(Make<NetResponseHandler<UseMaiCallBackMessage>>(CmdId::UseMail)) {}

void MailModule::OnInited() {
    // A null reply is dropped here, so listeners to the success events can read the message
    // without testing it; errors pass on their code and text.
    mailListHandler->OnSuccessEvent += {this, [this](Ptr<MailListCallbackMessage> reply) {
                                            if (reply) OnMailListSuccess(reply);
                                        }};
    mailListHandler->OnErrorEvent +=
        {this, [this](int code, const std::string& text) { OnMailListFail(code, text); }};
    useMailHandler->OnSuccessEvent += {this, [this](Ptr<UseMaiCallBackMessage> reply) {
                                           if (reply) OnMailUseSuccess(reply);
                                       }};
    useMailHandler->OnErrorEvent +=
        {this, [this](int code, const std::string& text) { OnMailUseFail(code, text); }};
}

} // namespace Script
