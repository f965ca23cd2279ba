/*
 * Asks the server for its resource version and, if that is higher than the local one, downloads
 * the whole package, extracts it and stores the new version. Load and Retry both enter at
 * RequestRemoteVersion. Coroutines wait for the network, while fixed-update handlers report the
 * download and watch the extraction. The request and the extraction sit in members that must be
 * filled before their handler is added and emptied only after it is removed.
 */
#include "net/resources/PCResourceLoader.h"

#include "core/application/GameApplication.h"
#include "core/timers/Timer.h"
#include "engine/base/Platform.h"
#include "engine/files/Files.h"
#include "engine/text/Unicode.h"
#include "net/protocol/NetManager.h"
#include "net/resources/Fetch.h"
#include "net/resources/screens/LoadingPanel.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/GameVersion.h"
#include "shell/storage/LocalStorageManager.h"

namespace Script {
namespace {

using engine::Log;

constexpr float kVersionTimeout = 5;

// The download, the extraction and the final deletion all take the path from here, so they agree
// on the file.
engine::Path TempPackage() { return engine::Platform::CacheRoot() / kPackageFileName; }

} // namespace

void PCResourceLoader::Load() {
    if (!_panel) _panel = ShowScreen("UIResource/Loading/PCLoadingPanel").Cast<LoadingPanel>();
    RequestRemoteVersion();
}

void PCResourceLoader::RequestRemoteVersion() {
    // Without a network the failure is reported inside this call, and RequestRemoteVersionEvent is
    // not raised.
    if (!NetManager::IsNetWorkAvailable())
        return RequestRemoveVersionResultEvent(kFailed, "网络连接不可用，请检查网络链接是否正常");
    RequestRemoteVersionEvent();
    Start(StartRequest(GameConfigData::GetResourceVersionServer(kDesktopPlatform)));
}

Task PCResourceLoader::StartRequest(std::string address) {
    co_await engine::Seconds(0.2f);
    const auto request = Fetch(address, kVersionTimeout);
    co_await Arrival(request);

    const std::string failure = FailureText(request->Response());
    const std::string body = request->Response().Text();
    if (!failure.empty()) co_return FailVersion(failure, failure);
    if (body.empty()) co_return FailVersion("request remote res version error", failure);

    Log::Info("res version :{}", body);
    const std::optional<int> version = engine::unicode::ParseInt(body);
    const std::string noNumber = "the resource version is not a whole number";
    if (!version) co_return FailVersion(noNumber, noNumber);
    _remoteResVersion = *version;
    // Only a higher server version starts a download: local 7 and server 8 load the package, while
    // 8 and 8, or 9 and 8, go to NoVersion.
    Start(GameVersion::ResVersion() < _remoteResVersion ? LoadPackage() : NoVersion());
}

void PCResourceLoader::FailVersion(const std::string& logLine, const std::string& message) {
    Log::Error("{}", logLine);
    RequestRemoveVersionResultEvent(kFailed, message);
}

Task PCResourceLoader::NoVersion() {
    RequestRemoveVersionResultEvent(kUpToDate, "");
    co_await engine::Seconds(0.5f);
    DispatchLoadingCompleteEvent();
}

Task PCResourceLoader::LoadPackage() {
    LoadResPackageEvent();
    co_await engine::Seconds(0.5f);
    _request =
        FetchInto(GameConfigData::GetResourceServer(kDesktopPlatform, kPackageFileName), TempPackage());
    Timer::AddFixedUpdateEvent({this, &PCResourceLoader::CheckDownloadProgress});
    co_await Arrival(_request);
    Timer::RemoveFixedUpdateEvent({this, &PCResourceLoader::CheckDownloadProgress});

    const auto request = std::exchange(_request, nullptr);
    if (request->Response().IsSuccess()) co_return MovePackComplete();
    LoadResPackageErrorEvent();
    // The event is the same in both cases; only the log tells a package that could not be stored
    // from one that could not be fetched.
    if (const std::string& unsaved = request->Response().unsaved; !unsaved.empty())
        Log::Warning("{}", unsaved);
    else
        Log::Error("can not find source.qvp from remote");
}

void PCResourceLoader::CheckDownloadProgress() { LoadResProgressEvent(_request->Progress()); }

void PCResourceLoader::MovePackComplete() {
    // The body is in the temporary package file already, written there as it came.
    Log::Info("move package");
    UnPackEvent();
    Unpack(TempPackage());
}

// The quit listener stays attached while the extraction runs, so that quitting also stops the
// worker thread.
void PCResourceLoader::Unpack(const engine::Path& file) {
    _extraction.emplace(file);
    Timer::AddFixedUpdateEvent({this, &PCResourceLoader::CheckComplete});
    GameApplication::Current().ApplicationQuitEvent += {this, &PCResourceLoader::OnQuitApplication};
}

void PCResourceLoader::CheckComplete() {
    if (!_extraction->IsDone()) return;
    // This has to be a copy, because OnQuitApplication destroys the extraction that owns the text.
    const std::string failure = _extraction->Failure();
    // Also the normal clean-up: the worker has been joined before UnpackComplete deletes the
    // package file.
    OnQuitApplication();
    if (failure.empty()) return UnpackComplete();
    Log::Error("the resource package cannot be unpacked: {}", failure);
    LoadResPackageErrorEvent();
}

void PCResourceLoader::UnpackComplete() {
    // A package file that cannot be deleted does not fail the update.
    std::error_code ignored;
    remove(TempPackage(), ignored);
    ClearOldUserData();
    UnpackCompleteEvent();
    // Loading counts as complete only once the version is stored; otherwise the error event
    // follows UnpackCompleteEvent.
    WriteNewVersion(_remoteResVersion) ? DispatchLoadingCompleteEvent() : LoadResPackageErrorEvent();
}

void PCResourceLoader::ClearOldUserData() {
    LocalStorageManager::GetInstance()->DeleteAllUserData("edit_source_file");
}

// Undoes the steps of Unpack. Resetting the extraction requests a stop and joins the thread, so
// with work still under way this call blocks until the entry at hand is finished.
void PCResourceLoader::OnQuitApplication() {
    GameApplication::Current().ApplicationQuitEvent -= {this, &PCResourceLoader::OnQuitApplication};
    Timer::RemoveFixedUpdateEvent({this, &PCResourceLoader::CheckComplete});
    _extraction.reset();
}

} // namespace Script
