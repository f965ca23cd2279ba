#pragma once

#include "account/screens/CodeRegisterPanel.h"

namespace Script {

struct BindTelephoneCallbackMessage;
struct TelephoneValidateCallbackMessage;

/// Registers by phone number, or binds one. Tab and Enter work its form.
class RegisterPhonePanel : public CodeRegisterPanel {
public:
    RegisterPhonePanel();

protected:
    void OnInited() override;
    void OnFrame() override;
    Ptr<RequestMessage> MakeCodeRequest(const std::string& user) const override;
    Ptr<RequestMessage> MakeBindRequest(const std::string& user, const std::string& code,
                                        const std::string& password) const override;
    Ref<CodeRegisterPanel> Twin() const override;

private:
    void OnPhoneValidateRespSuccess(Ptr<TelephoneValidateCallbackMessage> reply);
    void OnPhoneValidateRespError(int code, const std::string& error);
    void OnBindSuccess(Ptr<BindTelephoneCallbackMessage> reply);

    /// The field that Tab leads to from the one that had the focus as this frame began.
    Ref<engine::InputField> _nextField;
};

} // namespace Script
