#pragma once

#include "core/Prelude.h"
#include "engine/http/Http.h"

namespace Script {

struct UploadFile {
    std::string fileName;
    /// A file without content is left out of the form.
    std::optional<Bytes> content;
};

/// Posts one form. Its listeners are dropped once it has reported its end.
class Uploader : public Counted {
public:
    std::string Url;
    Map<std::string, std::string> Fields;
    Map<std::string, UploadFile> DataFields;
    Values ParamsObject;
    Bytes ReturnData;

    /// With the server's reply: one that refuses the upload too, whatever its status.
    Event<const Bytes&> UploadCompleteEvent;
    /// From 0 to 1, in every physics step.
    Event<float> UploadProgressEvent;
    Event<const std::string&> UploadErrorEvent;

    /// Does nothing while it is running.
    void Upload();

private:
    engine::HttpRequest BuildRequest() const;
    Task Run();
    void OnProgress() const { UploadProgressEvent(_request->UploadProgress()); }

    Ptr<engine::HttpTransfer> _request;
};

} // namespace Script
