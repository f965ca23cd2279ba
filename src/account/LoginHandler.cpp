/*
 * Starts a login in one of two ways, chosen by isThirdLogin. A social login goes through
 * ZemSocial, whose answer reaches LoginCallback and from there PlatformLogin; the other kind goes
 * straight to AccountModule with a name and password.
 */
#include "account/LoginHandler.h"

#include "account/AccountModule.h"
#include "account/ZemSocial.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {

void LoginHandler::AutoLogin() {
    if (isThirdLogin)
        return ZemSocial::Instance()->Authorize(loginType, {this, &LoginHandler::LoginCallback});
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    RequireModule<AccountModule>().Login(storage.GetLastLoginAccountId(), storage.GetLastLoginPassword(),
                                         storage.GetLastLoginType());
}

void LoginHandler::LoginCallback(const std::string& /*platform*/, int stCode, Ptr<AuthCallbackMsg> message) {
    // Cancelling counts as a failure too: onFail then gets CANCAL, and no login is sent.
    if (stCode != ZemErrorCode::SUCCESS) return onFail(stCode);
    RequireModule<AccountModule>().PlatformLogin(loginType, std::move(message));
    onSuccess();
}

void LoginHandler::Login(const std::string& name, const std::string& password) {
    // A social login ignores the name and password.
    isThirdLogin ? AutoLogin() : RequireModule<AccountModule>().Login(name, password, loginType);
}

} // namespace Script
