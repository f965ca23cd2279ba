#pragma once

#include "account/AccountLoginType.h"
#include "account/screens/RegisterFormPanel.h"
#include "account/screens/ValidateInput.h"

namespace Script {

class RequestMessage;

enum class RegisterPanelType { Register, Bind };

/// Registers an account, or binds the present one, to a phone number or an address that proves itself by a
/// code.
class CodeRegisterPanel : public RegisterFormPanel {
public:
    Ref<engine::Text> ReceiveCodeText;
    Ref<engine::Button> CodeBtn, SwitchBtn;
    Ref<engine::InputField> CodeText;
    /// The second background, which goes with the view of success.
    Ref<SceneObject> UIBg2;
    Ref<SceneObject> bindSuccess;

    static void Describe(engine::Type<CodeRegisterPanel>& type);
    void Show(RegisterPanelType type);

protected:
    /// What tells phone numbers from addresses.
    struct Kind {
        AccountRegisterType registerType;
        ValidateInput::Type pattern;
        const char *wrongTerm, *verifyTerm, *illegalTerm, *retryTerm;
        const char* wrongFallback;
        bool bindingConfirmsPassword;
    };
    explicit CodeRegisterPanel(Kind kind) : _kind(kind) {}

    virtual Ptr<RequestMessage> MakeCodeRequest(const std::string& user) const = 0;
    virtual Ptr<RequestMessage> MakeBindRequest(const std::string& user, const std::string& code,
                                                const std::string& password) const = 0;
    virtual Ref<CodeRegisterPanel> Twin() const = 0;

    void OnInited() override;
    void OnFirstFrame() override;
    void OnShow() override;
    void OnConfirm() override;
    void OnClose() override;
    void OnRegisterSuccess() override;
    engine::RectTransform& AnchorOf(Line line) const override;
    List<Ref<engine::InputField>> SentFields() const override {
        return {UserText, CodeText, PasswordText, ConfirmText};
    }

    void OnCodeSent(int expireSeconds);
    void OnCodeRefused(const std::string& text);
    void OnBound();
    void OnBindError(int code, const std::string& error);

private:
    enum class State { None, GetCode, Action };

    void OnReg();
    void OnBind();
    void OnSwitch();
    void OnCodeBtn();
    void OnPhoneValidate(bool ok);
    bool IsUserValid() const;
    bool CheckCode();
    void Send(State state, Ptr<RequestMessage> request);
    void StopWatchingSend();
    void OnNetworkErrorEvent();
    void ShowErrorByKey(const char* term, const char* fallback);
    Task CodeTimer();
    void ResetCodeBtn();
    Task ShowReceiveCode();

    const Kind _kind;
    RegisterPanelType _panelType = RegisterPanelType::Register;
    State _state = State::None;
    /// The seconds until another code may be asked for.
    float _respCodeTime = 60;
    bool _waittingCode = false;
    /// What the last bind request set as the account's password.
    std::string _boundPassword;
};

} // namespace Script
