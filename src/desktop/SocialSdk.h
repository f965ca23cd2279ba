#pragma once

#include "engine/base/List.h"
#include "engine/base/Ptr.h"

#include <filesystem>
#include <string>

namespace desktop {

/// Takes the one answer to a request. Any thread may give it.
class SocialListener : public engine::Counted {
public:
    /// The result is JSON.
    virtual void OnComplete(const std::string& result) = 0;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnCancel() = 0;
};

/// Stands in for a phone's social SDK. No platform is installed, so nobody is ever authorised, and a shared
/// picture is saved in a folder of the data root.
class SocialSdk {
public:
    /// Where shared pictures are saved.
    static std::filesystem::path SharedFolder();
    struct Request {
        std::string method;
        engine::List<std::string> arguments{};
        engine::Ptr<SocialListener> listener{};
    };
    using Responder = std::function<bool(const Request&)>;

    /// The result matters only for "isAuthorized".
    static bool Call(const Request& request);
    /// Has every request of this run answered by the responder instead.
    static void SetResponder(Responder responder);
};

} // namespace desktop
