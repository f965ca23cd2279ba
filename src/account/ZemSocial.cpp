/*
 * Passes calls to the social SDK by command name and brings its answers back to the callers'
 * delegates. A call that expects an answer hands over a listener; when the SDK answers, the
 * listener queues an action with RunMain, and OnFrame later runs it, which ends in the delegate.
 * The queue is the state shared between threads, and _lock guards each access to it.
 */
#include "account/ZemSocial.h"

#include "desktop/SocialSdk.h"
#include "engine/files/ProtectedStore.h"

namespace Script {

using desktop::SocialSdk;

namespace {

// Spreads a burst over several frames: 40 waiting actions are taken as 16, 16 and 8.
constexpr int kActionsPerFrame = 16;

/// Hands each of the SDK's answers to the main thread, as a status and a text.
class PlatformListener : public desktop::SocialListener {
public:
    PlatformListener(ZemSocial& bridge, std::string platform)
        : _bridge(bridge), _platform(std::move(platform)) {}

    void OnComplete(const std::string& result) override { Hand(ZemErrorCode::SUCCESS, result, "complete"); }
    void OnCancel() override { Hand(ZemErrorCode::CANCAL, "", "cancel"); }
    void OnError(int code, const std::string& message) override {
        Hand(code, message, fmt::format("error {}: {}", code, message));
    }

protected:
    virtual void Report(const std::string& platform, int status, const std::string& text) const = 0;

private:
    // Captures the status and text by value, as the SDK's arguments may be gone when the action
    // runs, and a Ptr to the listener, which keeps it and its delegate alive until then. On
    // success the log gets only the word "complete", since the result can hold tokens.
    void Hand(int status, const std::string& text, std::string_view outcome) {
        engine::Log::Info("{}: {}", _platform, outcome);
        _bridge.RunMain(
            [=, self = Ptr<PlatformListener>(this)] { self->Report(self->_platform, status, text); });
    }

    ZemSocial& _bridge;
    std::string _platform;
};

class AndroidAuthListener : public PlatformListener {
public:
    AndroidAuthListener(ZemSocial& bridge, std::string platform, AuthDelegate callback)
        : PlatformListener(bridge, std::move(platform)), _authCallback(std::move(callback)) {}

private:
    // Gives the delegate a message in each case: the parsed answer on success, a blank one on
    // cancelling, and one with errorMessage set on an error.
    void Report(const std::string& platform, int status, const std::string& text) const override {
        Ptr<AuthCallbackMsg> message;
        if (status == ZemErrorCode::SUCCESS) {
            try {
                message = engine::FromJsonText<Ptr<AuthCallbackMsg>>(text);
            } catch (const engine::Error&) {
                // Reported below, without the text, which holds tokens.
            }
            // Covers text that fails to parse and text that yields null. The status is no longer
            // SUCCESS, so the second call takes the other branch and goes no deeper.
            if (!message) return Report(platform, ZemErrorCode::AuthorizeFailed, "the answer cannot be read");
        } else {
            message = Make<AuthCallbackMsg>();
            if (status != ZemErrorCode::CANCAL) message->errorMessage = text;
        }
        _authCallback(platform, status, message);
    }

    AuthDelegate _authCallback;
};

class AndroidShareListener : public PlatformListener {
public:
    AndroidShareListener(ZemSocial& bridge, std::string platform, ShareDelegate callback)
        : PlatformListener(bridge, std::move(platform)), _shareDelegate(std::move(callback)) {}

private:
    void Report(const std::string& platform, int status, const std::string& text) const override {
        _shareDelegate(platform, status, text);
    }

    ShareDelegate _shareDelegate;
};

// A type other than the two QQ ones gives "WeiXin", so callers must first rule out types that are
// not social.
std::string PlatformOf(AccountLoginType type) {
    return type == AccountLoginType::PC_QQ || type == AccountLoginType::QQ ? "QQ" : "WeiXin";
}

} // namespace

Ref<ZemSocial> ZemSocial::Instance() {
    Ref<ZemSocial>& instance = engine::RunState<Ref<ZemSocial>>();
    if (!instance) instance = SceneObject::Create("ZemSocial")->AddComponent<ZemSocial>();
    return instance;
}

void ZemSocial::Authorize(AccountLoginType loginType, AuthDelegate callback) {
    if (IsSocial(loginType)) Authorize(PlatformOf(loginType), std::move(callback));
}

void ZemSocial::Authorize(const std::string& platform, AuthDelegate callback) {
    SocialSdk::Call(
        {"authorize", {platform}, Make<AndroidAuthListener>(*this, platform, std::move(callback))});
}

void ZemSocial::GetUserInfo(const std::string& platform, AuthDelegate callback) {
    SocialSdk::Call(
        {"getUserInfo", {platform}, Make<AndroidAuthListener>(*this, platform, std::move(callback))});
}

bool ZemSocial::IsAuthorized(const std::string& platform) const {
    // The answer is the return value, so no listener is needed.
    return SocialSdk::Call({"isAuthorized", {platform}});
}

void ZemSocial::DelAuth(const std::string& platform) const { SocialSdk::Call({"delAuth", {platform}}); }

void ZemSocial::CancelAllAuth() const {
    DelAuth("QQ");
    DelAuth("WeiXin");
}

void ZemSocial::DelAllAuth(const std::string& /*platform*/) const { SocialSdk::Call({"delAllAuth"}); }

void ZemSocial::Share(const std::string& shareTarget, const std::string& text, const std::string& imagePath,
                      const std::string& title, const std::string& targeturl, ShareDelegate callback) {
    // The target comes first in this method but last in the SDK's argument list. The listener
    // reports it as the platform, so a callback may get "QQZone" where Authorize would give "QQ".
    SocialSdk::Call({"share",
                     {text, imagePath, title, targeturl, shareTarget},
                     Make<AndroidShareListener>(*this, shareTarget, std::move(callback))});
}

void ZemSocial::RefreshToken(AccountLoginType loginType, const AuthCallbackMsg& msg) const {
    // The desktop record is kept in protected storage, while QQ and WeChat records go to the SDK.
    // The two tests exclude each other.
    if (loginType == AccountLoginType::PC_WeiChat) SaveToken(loginType, engine::ToJsonText(msg));
    if (loginType == AccountLoginType::QQ || loginType == AccountLoginType::WeChat)
        RefreshToken(PlatformOf(loginType), msg);
}

void ZemSocial::RefreshToken(const std::string& platform, const AuthCallbackMsg& msg) const {
    SocialSdk::Call({"refreshToken", {platform, engine::ToJsonText(msg)}});
}

void ZemSocial::SaveToken(AccountLoginType loginType, const std::string& token) const {
    if (loginType != AccountLoginType::PC_WeiChat && loginType != AccountLoginType::PC_QQ) return;
    // The key joins this prefix and the enum's number, so after a renumbering of AccountLoginType
    // stored records would no longer be found under their type.
    const char* prefix = loginType == AccountLoginType::PC_QQ ? "PC_QQ_" : "PC_WeiChat_";
    engine::ProtectedStore::Set(prefix + std::to_string(static_cast<int>(loginType)), token);
}

void ZemSocial::RunMain(Action<> action) {
    const std::scoped_lock lock(_lock);
    _mainQueue.push_back(std::move(action));
}

void ZemSocial::OnFrame() {
    for (int taken = 0; taken < kActionsPerFrame; ++taken) {
        std::unique_lock lock(_lock);
        if (_mainQueue.empty()) return;
        const Action<> action = std::move(_mainQueue.front());
        _mainQueue.pop_front();
        // The action must run without the lock. It may call RunMain itself, and a std::mutex
        // cannot be locked twice by one thread; other threads that queue work would also wait for
        // as long as it ran.
        lock.unlock();
        engine::Guarded("ZemSocial", action);
    }
}

} // namespace Script
