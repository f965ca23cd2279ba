#pragma once

#include "account/AccountLoginType.h"
#include "net/messages/AuthCallbackMsg.h"

#include <deque>
#include <mutex>

namespace Script {

/// The status that comes with a social platform's answer.
struct ZemErrorCode {
    static constexpr int SUCCESS = 0;
    static constexpr int CANCAL = -1000000;
    static constexpr int UnKnowCode = 2000;
    static constexpr int AuthorizeFailed = 2002;
    static constexpr int ShareFailed = 2003;
    static constexpr int RequestForUserProfileFailed = 2004;
    static constexpr int ShareDataNil = 2005;
    static constexpr int ShareDataTypeIllegal = 2006;
    static constexpr int NotInstall = 2008;
    static constexpr int Platform_NotFound = 2009;
};

/// Both get the platform and the status first.
using AuthDelegate = Action<const std::string&, int, Ptr<AuthCallbackMsg>>;
using ShareDelegate = Action<const std::string&, int, const std::string&>;

/// The bridge to the social platforms, "QQ" and "WeiXin". Their answers come back on the main thread, never
/// within the call that asked.
class ZemSocial : public engine::Component {
public:
    static Ref<ZemSocial> Instance();

    /// Does nothing for a login type that is not a social one.
    void Authorize(AccountLoginType loginType, AuthDelegate callback);
    void Authorize(const std::string& platform, AuthDelegate callback);
    void GetUserInfo(const std::string& platform, AuthDelegate callback);
    bool IsAuthorized(const std::string& platform) const;
    void DelAuth(const std::string& platform) const;
    void CancelAllAuth() const;
    void DelAllAuth(const std::string& platform) const;
    /// The target is "WeiXin", "WeiXinCircle", "QQ" or "QQZone".
    void Share(const std::string& shareTarget, const std::string& text, const std::string& imagePath,
               const std::string& title, const std::string& targeturl, ShareDelegate callback);

    void RefreshToken(AccountLoginType loginType, const AuthCallbackMsg& msg) const;
    void RefreshToken(const std::string& platform, const AuthCallbackMsg& msg) const;
    /// Keeps the token record of a desktop login in protected storage.
    void SaveToken(AccountLoginType loginType, const std::string& token) const;

    /// Queues work for the main thread. Safe to call from any thread.
    void RunMain(Action<> action);

protected:
    void OnFrame() override;

private:
    std::mutex _lock;
    std::deque<Action<>> _mainQueue;
};

} // namespace Script
