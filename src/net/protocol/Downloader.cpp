/*
 * Runs a download as a task and reports it through events.
 */
#include "net/protocol/Downloader.h"

#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "net/resources/Fetch.h"

namespace Script {

void Downloader::Download() {
    if (!_request) GameApplication::Current().GetTaskExecutor()->StartTask(Run());
}

Task Downloader::Run() {
    _request = Fetch(_url);
    Timer::AddFixedUpdateEvent({this, &Downloader::OnProgress});
    co_await Arrival(_request);
    // Must come before `_request` is emptied, as OnProgress reads through that pointer.
    Timer::RemoveFixedUpdateEvent({this, &Downloader::OnProgress});

    // Emptied before the events, so a listener may call Download again at once.
    const Ptr<engine::HttpTransfer> finished = std::exchange(_request, nullptr);
    if (!finished->Response().IsSuccess()) co_return DownloadErrorEvent(FailureText(finished->Response()));
    DownloadData = finished->Response().body;
    DownloadCompleteEvent(this);
}

} // namespace Script
