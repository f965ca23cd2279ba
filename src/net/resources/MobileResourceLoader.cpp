/*
 * Brings the data root up to date through a chain of tasks, each of which starts the next or stops
 * with an event. The program's version is asked for first; then the shipped package is unpacked if
 * the data root is behind it; then the remote resource version decides between finishing and
 * asking for the details of an update. `Load` sets the paths that the later steps share, and
 * `Retry` enters the chain again at the version request.
 */
#include "net/resources/MobileResourceLoader.h"

#include "engine/base/Platform.h"
#include "engine/files/Files.h"
#include "engine/text/Unicode.h"
#include "net/resources/Fetch.h"
#include "net/resources/RemoteSourceLoader.h"
#include "net/resources/screens/LoadingScreen.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/GameVersion.h"

namespace Script {

using engine::Files, engine::Log, engine::unicode::ParseInt;

void MobileResourceLoader::Load() {
    ShowScreen("UIResource/Loading/MobileLoadingPanel");
    _resInfoFile = JoinPath(GameConfigData::GetDataRootPath(), "res_info");
    _tempResPackagePath = engine::Platform::CacheRoot() / "source.qvp.tmp";
    _resourceServerRoot = GameConfigData::GetResourceServer(kPhonePlatform, "");
    Start(RequestVersion());
}

void MobileResourceLoader::Retry() {
    // Emptying the member and removing the events together keeps a loader from the last attempt
    // from calling back into the new one.
    if (_remoteResourceLoader) std::exchange(_remoteResourceLoader, nullptr)->RemoveAllEvent();
    _loadCount = 0;
    Start(RequestVersion());
}

Task MobileResourceLoader::RequestVersion() {
    const std::string address = GameConfigData::GetPackageVersionServer(kPhonePlatform) + "?r=0";
    Log::Info("get remote version url:{}", address);
    const auto request = Fetch(address);
    co_await Arrival(request);
    if (!request->Response().IsSuccess()) co_return RequestRemoteVersionFailedEvent();

    Log::Info("get remote version:{}", request->Response().Text());
    ParseRemoteVersion(request->Response().Text());
}

void MobileResourceLoader::ParseRemoteVersion(const std::string& version) {
    GameVersion::SetRemoteVersion(version);
    // A newer program comes before any question of resources: remote 3 against local 2 raises
    // `PackageUpdateEvent`, and `CompareVersion` is not asked. After either event the chain rests;
    // only the last branch carries it on.
    if (GameVersion::RemoteVersion().GameVersion > GameVersion::LocalVersion().GameVersion)
        PackageUpdateEvent();
    else if (GameVersion::CompareVersion())
        NewVersionEvent();
    else
        Start(CheckLocalPackage());
}

Task MobileResourceLoader::CheckLocalPackage() {
    const auto request = FetchBuiltIn(GameVersion::VersionFileName);
    co_await Arrival(request);
    // A version that cannot be read or parsed counts as unknown, and then only a missing version
    // file makes the data root behind. With 12 installed and 15 built in, the shipped package is
    // unpacked; with 15 and 15 it is not.
    const std::optional<int> builtIn =
        request->Response().IsSuccess() ? ParseInt(request->Response().Text()) : std::nullopt;
    const bool behind = !GameVersion::HasVersionFile() || (builtIn && GameVersion::ResVersion() < *builtIn);
    Start(behind ? CopyResPackageToTemp() : RequestRemoteResVersion());
}

Task MobileResourceLoader::CopyResPackageToTemp() {
    HandleLocalPackageEvent();
    // Written into the temporary package file as it is read.
    const auto request = FetchBuiltIn(kPackageFileName, _tempResPackagePath);
    co_await Arrival(request);
    // Tested before success, because a body that could not be saved leaves no whole package to
    // unpack, whatever the status says.
    if (const std::string& unsaved = request->Response().unsaved; !unsaved.empty()) {
        Log::Warning("{}", unsaved);
        co_return UnpackErrorEvent();
    }
    if (!request->Response().IsSuccess()) co_return Start(RequestVersion());

    Log::Info("copy to local res");
    UnpackResPackage(&MobileResourceLoader::UnPackLocalComplete);
}

void MobileResourceLoader::UnPackLocalComplete() {
    // Unpacking can change the version file, so the versions are read again before the remote one
    // is compared with them.
    GameVersion::ParseVersion();
    Start(RequestRemoteResVersion());
}

Task MobileResourceLoader::RequestRemoteResVersion() {
    RequestRemoteVersionEvent();
    co_await engine::Seconds(0.2f);
    const auto request = Fetch(GameConfigData::GetResourceVersionServer(kPhonePlatform));
    co_await Arrival(request);

    const std::string body = request->Response().Text();
    // An empty body counts as version 0, while text that is no number, such as "abc", leads to the
    // failure event.
    const std::optional<int> version = body.empty() ? 0 : ParseInt(body);
    if (!request->Response().IsSuccess() || !version) co_return RequestRemoteVersionFailedEvent();
    _remoteResVersion = *version;
    Log::Info("remote res version:{}", _remoteResVersion);
    // Without the local info file there is nothing to set an update against, so it is requested
    // whatever the two versions are.
    Files::Exists(_resInfoFile) ? CompareVersion() : Start(RequestResInfo());
}

void MobileResourceLoader::CompareVersion() {
    Log::Info("compare version:{0},{1}", GameVersion::ResVersion(), _remoteResVersion);
    // Equal versions count as up to date: 15 against 15 ends here, and 14 against 15 goes on.
    if (GameVersion::ResVersion() >= _remoteResVersion) return Start(NoNewVersion());

    const std::string text = Files::ReadText(_resInfoFile).value_or("");
    try {
        if (!engine::unicode::IsBlank(text))
            _localSourceInfo = engine::FromJsonText<Ptr<LoadingSourceInfo>>(text);
    } catch (const engine::Error& error) {
        Log::Error("parse local source info error:{}", error.what());
        return LocalFileErrorEvent();
    }
    // A file that is missing, blank or holds null gives no record, so an empty one stands in
    // unless an earlier attempt left its own.
    if (!_localSourceInfo) _localSourceInfo = Make<LoadingSourceInfo>();
    Log::Info("parse local source info:{}", text);
    Start(RequestRemoteSourceInfo());
}

Task MobileResourceLoader::NoNewVersion() {
    NoNewVersionEvent();
    co_await engine::EndOfFrame();
    co_await ResComplete();
}

// Waits a frame's end of its own, besides the one in `NoNewVersion`, so completion is not raised
// in the same step as the event before it.
Task MobileResourceLoader::ResComplete() {
    co_await engine::EndOfFrame();
    DispatchLoadingCompleteEvent();
}

} // namespace Script
