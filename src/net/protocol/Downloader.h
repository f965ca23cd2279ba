#pragma once

#include "core/Prelude.h"
#include "engine/http/Http.h"

namespace Script {

/// Fetches one file into memory.
class Downloader : public Counted {
public:
    Downloader(std::string url, Values paramsObject)
        : ParamsObject(std::move(paramsObject)), _url(std::move(url)) {}

    Values ParamsObject;
    Bytes DownloadData;

    Event<Ptr<Downloader>> DownloadCompleteEvent;
    /// From 0 to 1, in every physics step.
    Event<float> DownloadProgressEvent;
    Event<const std::string&> DownloadErrorEvent;

    /// Does nothing while it is running.
    void Download();

private:
    Task Run();
    void OnProgress() const { DownloadProgressEvent(_request->Progress()); }

    std::string _url;
    Ptr<engine::HttpTransfer> _request;
};

} // namespace Script
