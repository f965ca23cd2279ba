#pragma once

#include "net/resources/LoadingManagerBase.h"
#include "net/resources/PackageExtraction.h"
#include "net/resources/UpdateRecords.h"

namespace engine {
class HttpTransfer;
}

namespace Script {

class RemoteSourceLoader;

/// Checks the program's version, unpacks the built-in package if it is newer than the data root, and brings
/// the data root up to the server's version: file by file, or without a file list by a whole package.
///
/// After each failure event it stops for the run. After each question it waits for the screen's answer.
class MobileResourceLoader : public LoadingManagerBase {
public:
    Event<> RequestRemoteVersionEvent;
    /// Either the program's version or the resources' could not be had.
    Event<> RequestRemoteVersionFailedEvent;
    /// This program is too old to go on.
    Event<> PackageUpdateEvent;
    /// A newer program is on offer; `RefuseUpdatePackage` goes on without it.
    Event<> NewVersionEvent;
    Event<> NoNewVersionEvent;

    Event<> HandleLocalPackageEvent;
    Event<> UnpackResPackageEvent;
    /// For a downloaded package only.
    Event<> UnpackCompleteEvent;
    /// A package, built in or downloaded, could not be stored or extracted.
    Event<> UnpackErrorEvent;

    Event<> LocalFileErrorEvent;
    Event<> ParseRemoteVersionDataError;
    /// Waits for `UpdateRes` or `RefuseUpdateRes`.
    Event<const DownloadRes&> DownloadResFileEvent;
    Event<float> DownloadResFileProgressEvent;
    Event<> DownloadResFileCompleteEvent;
    Event<> DownloadResFileErrorEvent;

    Event<> RequestResPackageInfoEvent;
    Event<> RequestResPackageInfoErrorEvent;
    /// Waits for `LoadResPackage`.
    Event<const ResPackageInfo&> RequestResPackageInfoComplete;
    Event<> DownloadResPackageEvent;
    Event<float> DownloadResPackageProgressEvent;
    Event<> DownloadResPackageCompleteEvent;
    Event<> DownloadResPackageErrorEvent;

    void Load() override;

    void RefuseUpdatePackage() { Start(CheckLocalPackage()); }
    void UpdateRes();
    void RefuseUpdateRes() { Start(ResComplete()); }
    void LoadResPackage(const ResPackageInfo& info);
    /// After a failure: checks the versions again from the start, as if the program had just started.
    void Retry();

private:
    using Step = void (MobileResourceLoader::*)();

    Task RequestVersion();
    void ParseRemoteVersion(const std::string& version);
    Task CheckLocalPackage();
    Task CopyResPackageToTemp();
    void UnPackLocalComplete();
    Task RequestRemoteResVersion();
    void CompareVersion();
    Task NoNewVersion();
    Task ResComplete();

    Task RequestRemoteSourceInfo();
    void OnLoadProgress(const std::string& relativePath, float fraction);
    void OnDownloadError();
    void OnDownloadComplete();
    bool WriteInfo(const LoadingSourceInfo& list) const;

    Task RequestResInfo();
    Task StartDownloadResPackage(std::string address);
    void CheckDownloadPackageComplete();
    void UnPackComplete();
    void UnpackResPackage(Step completion);
    void CheckUnpackComplete();

    std::string _resInfoFile;
    std::string _tempResPackagePath;
    std::string _resourceServerRoot;
    int _remoteResVersion = 0;
    Ptr<LoadingSourceInfo> _localSourceInfo;
    /// The server's list.
    Ptr<LoadingSourceInfo> _removeSourceInfo;
    DownloadRes _downloadInfo;
    Ptr<RemoteSourceLoader> _remoteResourceLoader;
    int _loadCount = 0;
    Ptr<engine::HttpTransfer> _downloadPackageRequest;
    std::optional<PackageExtraction> _extraction;
    Step UnpackCompleteFunc = nullptr;
};

} // namespace Script
