#pragma once

#include "account/AccountLoginType.h"
#include "net/messages/AuthCallbackMsg.h"

namespace Script {

class ILoginHandler {
public:
    virtual ~ILoginHandler() = default;

    virtual void AutoLogin() = 0;
    virtual void LoginCallback(const std::string& platform, int stCode, Ptr<AuthCallbackMsg> message) = 0;
    virtual void Login(const std::string& name, const std::string& password) = 0;
};

/// Starts logins of one kind. A social one first asks its platform for an authorisation.
class LoginHandler : public Counted, public ILoginHandler {
public:
    explicit LoginHandler(AccountLoginType type) : loginType(type), isThirdLogin(IsSocial(type)) {}

    const AccountLoginType loginType;
    const bool isThirdLogin;
    /// About the authorisation, not the login that follows it.
    Action<> onSuccess;
    Action<int> onFail;

    /// Unless this handler is a social one, repeats the remembered login, of whatever kind that was.
    void AutoLogin() override;
    void LoginCallback(const std::string& platform, int stCode, Ptr<AuthCallbackMsg> message) override;
    void Login(const std::string& name, const std::string& password) override;
};

} // namespace Script
