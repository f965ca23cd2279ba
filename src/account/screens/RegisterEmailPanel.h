/*
 * Declares the e-mail variant of CodeRegisterPanel, which answers the base's questions about
 * requests and the twin panel and feeds it the replies.
 */
#pragma once

#include "account/screens/CodeRegisterPanel.h"

namespace Script {

// Forward declarations are enough here, because the messages appear only as Ptr parameters.
struct BindEmailCallbackMessage;
struct EmailValidateCallbackMessage;

/// Registers by e-mail address, or binds one.
class RegisterEmailPanel : public CodeRegisterPanel {
public:
    RegisterEmailPanel();

protected:
    void OnInited() override;
    Ptr<RequestMessage> MakeCodeRequest(const std::string& user) const override;
    Ptr<RequestMessage> MakeBindRequest(const std::string& user, const std::string& code,
                                        const std::string& password) const override;
    Ref<CodeRegisterPanel> Twin() const override;

private:
    void OnValidateRespSuccess(Ptr<EmailValidateCallbackMessage> reply);
    // Drops the error code: the base is given just the text to show.
    void OnValidateRespError(int /*code*/, const std::string& error) { OnCodeRefused(error); }
    void OnBindSuccess(Ptr<BindEmailCallbackMessage> reply);
};

} // namespace Script
