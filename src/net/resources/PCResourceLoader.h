#pragma once

#include "net/resources/LoadingManagerBase.h"
#include "net/resources/PackageExtraction.h"

namespace engine {
class HttpTransfer;
}

namespace Script {

class LoadingPanel;

/// Replaces the resources with the server's whole desktop package whenever that is newer. A failure stops it
/// until `Retry`.
class PCResourceLoader : public LoadingManagerBase {
public:
    static constexpr int kUpToDate = 0;
    static constexpr int kFailed = -1;

    Event<> RequestRemoteVersionEvent;
    /// The version step ended without a download: `kUpToDate`, or `kFailed` and why.
    Event<int, const std::string&> RequestRemoveVersionResultEvent;
    Event<> LoadResPackageEvent;
    Event<float> LoadResProgressEvent;
    /// The package could not be downloaded, stored or extracted.
    Event<> LoadResPackageErrorEvent;
    Event<> UnPackEvent;
    Event<> UnpackCompleteEvent;

    void Load() override;
    /// After a failure: asks for the version again, and goes on from there.
    void Retry() { RequestRemoteVersion(); }

private:
    void RequestRemoteVersion();
    Task StartRequest(std::string address);
    void FailVersion(const std::string& logLine, const std::string& message);
    Task NoVersion();
    Task LoadPackage();
    void CheckDownloadProgress();
    void MovePackComplete();
    void Unpack(const std::filesystem::path& file);
    void CheckComplete();
    void UnpackComplete();
    static void ClearOldUserData();
    /// Ends the extraction, finished or not.
    void OnQuitApplication();

    Ref<LoadingPanel> _panel;
    int _remoteResVersion = 0;
    Ptr<engine::HttpTransfer> _request;
    std::optional<PackageExtraction> _extraction;
};

} // namespace Script
