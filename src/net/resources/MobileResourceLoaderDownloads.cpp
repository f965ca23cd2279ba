/*
 * Brings resources up to date either file by file, through a RemoteSourceLoader, or with one
 * package that is downloaded to a temporary file and extracted on a worker thread. Coroutines wait
 * for the requests, while fixed-update handlers poll the package's download and extraction through
 * members. Such a member has to be set before its handler is added. Both ways store the new
 * version last and go on to ResComplete, or stop at an error event.
 */
#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "engine/files/Files.h"
#include "net/resources/Fetch.h"
#include "net/resources/MobileResourceLoader.h"
#include "net/resources/RemoteSourceLoader.h"
#include "shell/config/GameConfigData.h"

namespace Script {
namespace {

using engine::Files, engine::Log;

/// An interrupted update repeats at most this many files.
constexpr int kFilesPerSave = 10;

/// Nothing for a failed request, and for a body that is empty, null or malformed.
template <class T>
T ReadReply(const engine::HttpResponse& response) {
    // T needs an empty state, as Ptr and std::optional have, because callers tell a failure from a
    // reply by that alone.
    try {
        return response.IsSuccess() ? engine::FromJsonText<T>(response.Text()) : T();
    } catch (const engine::Error&) {
        return T();
    }
}

} // namespace

// For version 12 the list comes from 12/res_info below the server root. The list and the
// difference stay in members, since UpdateRes uses them only after the screen has answered.
Task MobileResourceLoader::RequestRemoteSourceInfo() {
    const auto request = Fetch(JoinPath(_resourceServerRoot, fmt::format("{}/res_info", _remoteResVersion)));
    co_await Arrival(request);
    _removeSourceInfo = ReadReply<Ptr<LoadingSourceInfo>>(request->Response());
    if (!_removeSourceInfo) co_return ParseRemoteVersionDataError();

    _downloadInfo = DownloadRes::Between(*_localSourceInfo, *_removeSourceInfo);
    DownloadResFileEvent(_downloadInfo);
}

void MobileResourceLoader::UpdateRes() {
    // The address needs its closing slash, because the loader appends each relative path to it
    // directly.
    _remoteResourceLoader = Make<RemoteSourceLoader>(
        fmt::format("{}/{}/", _resourceServerRoot, _remoteResVersion), GameConfigData::GetDataRootPath(),
        GameApplication::Current().GetTaskExecutor());
    // The listeners go on before Load, since an empty download list completes inside that call.
    _remoteResourceLoader->LoadProgressEvent += {this, &MobileResourceLoader::OnLoadProgress};
    _remoteResourceLoader->LoadErrorEvent += {this, &MobileResourceLoader::OnDownloadError};
    _remoteResourceLoader->LoadCompleteEvent += {this, &MobileResourceLoader::OnDownloadComplete};
    _remoteResourceLoader->Load({_downloadInfo.DownloadList.begin(), _downloadInfo.DownloadList.end()});
}

void MobileResourceLoader::OnLoadProgress(const std::string& relativePath, float fraction) {
    DownloadResFileProgressEvent(fraction);
    // Saving before the current file is added means the saved list names only files handled
    // earlier. Counting from 0, the 1st, 11th and 21st files trigger a save, and the save at the
    // 11th includes the first ten. A failed save is passed over here, as OnDownloadComplete writes
    // the full list and checks the result.
    if (_loadCount++ % kFilesPerSave == 0) WriteInfo(*_localSourceInfo);
    if (const UpdateFileInfo* file = _removeSourceInfo->FileList.Find(relativePath))
        _localSourceInfo->FileList.Set(relativePath, *file);
}

void MobileResourceLoader::OnDownloadError() { DownloadResFileErrorEvent(); }

void MobileResourceLoader::OnDownloadComplete() {
    // The version is written only once the list has been stored, so a failed list write leaves the
    // version untouched.
    if (!WriteInfo(*_removeSourceInfo) || !WriteNewVersion(_remoteResVersion)) return OnDownloadError();
    DownloadResFileCompleteEvent();
    Start(ResComplete());
}

bool MobileResourceLoader::WriteInfo(const LoadingSourceInfo& list) const {
    if (!Files::TryReplace(_resInfoFile, engine::ToJsonText(list))) return false;
    Log::Info("write info {}", _resInfoFile);
    return true;
}

Task MobileResourceLoader::RequestResInfo() {
    RequestResPackageInfoEvent();
    const auto request = Fetch(JoinPath(_resourceServerRoot, "res_packge_info"));
    co_await Arrival(request);
    if (request->Response().IsSuccess()) Log::Info("res package info:{}", request->Response().Text());
    // A failed request and an unreadable body both leave the optional empty, so one error event
    // covers them.
    const auto info = ReadReply<std::optional<ResPackageInfo>>(request->Response());
    info ? RequestResPackageInfoComplete(*info) : RequestResPackageInfoErrorEvent();
}

void MobileResourceLoader::LoadResPackage(const ResPackageInfo& info) {
    Log::Info("download res package:{}  {}", _resourceServerRoot, info.Name);
    Start(StartDownloadResPackage(JoinPath(_resourceServerRoot, info.Name)));
}

// Takes the address by value: the coroutine needs it after its first wait, when the caller's
// temporary string is gone.
Task MobileResourceLoader::StartDownloadResPackage(std::string address) {
    DownloadResPackageEvent();
    co_await engine::Seconds(0.3f);
    _downloadPackageRequest = FetchInto(address, _tempResPackagePath);
    // The handler dereferences the request, so it is registered only after the assignment and
    // removed before the member is emptied.
    Timer::AddFixedUpdateEvent({this, &MobileResourceLoader::CheckDownloadPackageComplete});
    co_await Arrival(_downloadPackageRequest);
    Timer::RemoveFixedUpdateEvent({this, &MobileResourceLoader::CheckDownloadPackageComplete});

    // Written into the temporary package file as it came.
    const auto request = std::exchange(_downloadPackageRequest, nullptr);
    // Tested before IsSuccess, so that a body which could not be stored is reported as an unpack
    // error and not as a failed download.
    if (const std::string& unsaved = request->Response().unsaved; !unsaved.empty()) {
        Log::Warning("{}", unsaved);
        co_return UnpackErrorEvent();
    }
    if (!request->Response().IsSuccess()) co_return DownloadResPackageErrorEvent();
    // Polling has ended, perhaps on a lower value, so the full share is sent explicitly.
    DownloadResPackageProgressEvent(1);

    co_await engine::Seconds(0.5f);
    Log::Info("download res package complete");
    DownloadResPackageCompleteEvent();
    co_await engine::Seconds(0.3f);
    UnpackResPackage(&MobileResourceLoader::UnPackComplete);
}

void MobileResourceLoader::CheckDownloadPackageComplete() {
    DownloadResPackageProgressEvent(_downloadPackageRequest->Progress());
}

void MobileResourceLoader::UnPackComplete() {
    UnpackCompleteEvent();
    WriteNewVersion(_remoteResVersion) ? Start(ResComplete()) : UnpackErrorEvent();
}

// The completion step is kept in a member because the extraction ends in a later update, in
// CheckUnpackComplete.
void MobileResourceLoader::UnpackResPackage(Step completion) {
    UnpackResPackageEvent();
    UnpackCompleteFunc = completion;
    if (!Files::Exists(_tempResPackagePath)) {
        Log::Info("temp res package path does not exist");
        return (this->*UnpackCompleteFunc)();
    }
    Log::Info("unpack package:{}", engine::Time::UnscaledNow());
    _extraction.emplace(_tempResPackagePath);
    Timer::AddFixedUpdateEvent({this, &MobileResourceLoader::CheckUnpackComplete});
}

// The worker writes its failure text before it sets the done flag, so Failure may be read only
// after IsDone has returned true. Removing the handler before the outcome is passed on keeps the
// completion step from running again at the next update.
void MobileResourceLoader::CheckUnpackComplete() {
    if (!_extraction->IsDone()) return;
    Timer::RemoveFixedUpdateEvent({this, &MobileResourceLoader::CheckUnpackComplete});
    if (!_extraction->Failure().empty()) {
        Log::Error("the resource package cannot be unpacked: {}", _extraction->Failure());
        return UnpackErrorEvent();
    }
    Log::Info("unpack complete:{}", engine::Time::UnscaledNow());
    (this->*UnpackCompleteFunc)();
}

} // namespace Script
