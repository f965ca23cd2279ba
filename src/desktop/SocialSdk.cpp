/*
 * Answers social requests locally. A responder set for the run takes every request; otherwise
 * "share" copies a picture to the shared folder and anything else is told that nothing is
 * installed. These built-in answers reach the listener before Call returns.
 */
#include "desktop/SocialSdk.h"

#include "engine/base/Platform.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/files/Files.h"
#include "engine/reflect/Json.h"

namespace desktop {

using engine::Files;

namespace {

constexpr int kShareFailed = 2003;
constexpr int kNothingToShare = 2005;
constexpr int kNotInstalled = 2008;

struct Script {
    SocialSdk::Responder responder;
};

void SavePicture(const engine::Path& picture, SocialListener& listener) {
    const std::optional<engine::Bytes> bytes = Files::Read(picture);
    if (!bytes) return listener.OnError(kNothingToShare, "there is no picture to share");
    // Named by the time in milliseconds with the old extension kept, such as 1500000000000.png.
    const engine::Path copy = SocialSdk::SharedFolder() / (std::to_string(engine::Time::UnixMilliseconds()) +
                                                           picture.extension().string());
    if (!Files::TryReplace(copy, *bytes))
        return listener.OnError(kShareFailed, "the picture cannot be saved");
    listener.OnComplete(engine::Json(engine::Json::Members{{"path", copy.string()}}).Dump());
}

} // namespace

std::filesystem::path SocialSdk::SharedFolder() { return engine::Platform::DataRoot() / "shared"; }

bool SocialSdk::Call(const Request& request) {
    if (const Responder& responder = engine::RunState<Script>().responder) return responder(request);
    // A share needs a listener and at least two arguments, of which the second is the picture's
    // path. Other requests may come without a listener and then get no answer.
    if (request.method == "share")
        SavePicture(request.arguments[1], *request.listener);
    else if (request.listener)
        request.listener->OnError(kNotInstalled, "not installed");
    return false;
}

void SocialSdk::SetResponder(Responder responder) {
    // An empty responder brings the built-in answers back, as Call tests it before use.
    engine::RunState<Script>().responder = std::move(responder);
}

} // namespace desktop
