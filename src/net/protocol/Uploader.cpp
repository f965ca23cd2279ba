#include "net/protocol/Uploader.h"

#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "net/resources/Fetch.h"

namespace Script {

using engine::Http;

void Uploader::Upload() {
    if (!_request) GameApplication::Current().GetTaskExecutor()->StartTask(Run());
}

engine::HttpRequest Uploader::BuildRequest() const {
    engine::HttpRequest request{.url = Url, .form = {{"parentId", "1"}}};
    for (const auto& [name, value] : Fields) request.form.push_back({name, value});
    const int textCount = request.form.Count();
    for (const auto& [name, file] : DataFields)
        if (file.content)
            request.form.push_back({name, std::string(engine::AsText(*file.content)),
                                    file.fileName.empty() ? name : file.fileName,
                                    "application/octet-stream"});
    if (request.form.Count() > textCount) return request;

    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    for (const engine::HttpFormPart& field : std::exchange(request.form, {}))
        request.body += fmt::format("{}{}={}", request.body.empty() ? "" : "&", Http::Escape(field.name),
                                    Http::Escape(field.content));
    return request;
}

Task Uploader::Run() {
    _request = Http::Send(BuildRequest());
    Timer::AddFixedUpdateEvent({this, &Uploader::OnProgress});
    co_await Arrival(_request);
    Timer::RemoveFixedUpdateEvent({this, &Uploader::OnProgress});

    const engine::HttpResponse& response = _request->Response();
    if (response.IsSuccess()) ReturnData = response.body;
    engine::Guarded("Upload", [&] {
        response.IsSuccess() ? UploadCompleteEvent(ReturnData) : UploadErrorEvent(FailureText(response));
    });
    UploadCompleteEvent.Clear();
    UploadProgressEvent.Clear();
    UploadErrorEvent.Clear();
    _request = nullptr;
}

} // namespace Script
