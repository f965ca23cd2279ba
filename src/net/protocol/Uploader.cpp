/*
 * Posts a form and reports one end to its listeners. `Upload` starts `Run` on the application's
 * task runner; `Run` sends what `BuildRequest` made, raises progress while it waits, and finishes
 * with either completion or error. `_request` marks the upload as running.
 */
#include "net/protocol/Uploader.h"

#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "engine/reflect/Json.h"
#include "net/protocol/NetManager.h"
#include "net/resources/Fetch.h"

namespace Script {

using engine::Http;

namespace {

/// A refusal in the protocol's own words, which names its code and at times its reason, whatever the status
/// that carries it: a server says so of an upload larger than it reads.
bool IsRefusal(const engine::HttpResponse& response) {
    // A transport error carries no answer, and a body that does not open like a JSON object, such
    // as an HTML error page, is not worth parsing.
    if (!response.error.empty() || response.status < 400 || !response.Text().starts_with('{')) return false;
    try {
        const engine::Json reply = engine::Json::Parse(response.Text());
        return !reply["errCode"].IsNull();
    } catch (const engine::Error&) {
        return false;
    }
}

} // namespace

void Uploader::Upload() {
    if (!_request) GameApplication::Current().GetTaskExecutor()->StartTask(Run());
}

engine::HttpRequest Uploader::BuildRequest() const {
    engine::HttpRequest request{.url = Url, .form = {{"parentId", "1"}}, .maxBytes = kMaxReplyBytes};
    for (const auto& [name, value] : Fields) request.form.push_back({name, value});
    // Lets the test below see whether any file had content: two fields and `parentId` make 3, and
    // one file raises the total to 4.
    const int textCount = request.form.Count();
    for (const auto& [name, file] : DataFields)
        if (file.content)
            request.form.push_back({name, std::string(engine::AsText(*file.content)),
                                    file.fileName.empty() ? name : file.fileName,
                                    "application/octet-stream"});
    if (request.form.Count() > textCount) return request;

    // With no file, the parts are moved out of the form and joined into a body such as
    // "parentId=1&name=a%26b".
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    for (const engine::HttpFormPart& field : std::exchange(request.form, {}))
        request.body += fmt::format("{}{}={}", request.body.empty() ? "" : "&", Http::Escape(field.name),
                                    Http::Escape(field.content));
    return request;
}

Task Uploader::Run() {
    _request = Http::Send(BuildRequest());
    // Added only once `_request` is set and removed before it is cleared, because `OnProgress`
    // dereferences it.
    Timer::AddFixedUpdateEvent({this, &Uploader::OnProgress});
    co_await Arrival(_request);
    Timer::RemoveFixedUpdateEvent({this, &Uploader::OnProgress});

    const engine::HttpResponse& response = _request->Response();
    const bool isAnswered = response.IsSuccess() || IsRefusal(response);
    if (isAnswered) ReturnData = response.body;
    // An exception from a listener stays inside the guard, so the listeners are still dropped and
    // `_request` is still cleared.
    engine::Guarded("Upload", [&] {
        isAnswered ? UploadCompleteEvent(ReturnData) : UploadErrorEvent(FailureText(response));
    });
    UploadCompleteEvent.Clear();
    UploadProgressEvent.Clear();
    UploadErrorEvent.Clear();
    // Until this point a further `Upload`, even from a listener, does nothing.
    _request = nullptr;
}

} // namespace Script
