/*
 * Fetches zip packages and extracts them into the data root. A task waits for the transfer and
 * passes the bytes to `LoadPackageComplete`, where the subclasses differ: `LocalLoader` installs
 * one shipped zip and raises its event, while `RemoteLoader` installs a package and calls `Load`
 * again with the names that are left.
 */
#include "net/resources/LoadingLoader.h"

#include "engine/files/Files.h"
#include "net/resources/Fetch.h"
#include "net/resources/LoadingManagerBase.h"
#include "net/resources/PackageExtraction.h"
#include "shell/config/GameConfigData.h"

namespace Script {

void LoadingLoader::Load(const std::string& address) { Receive(Fetch(address)); }

void LoadingLoader::Receive(Ptr<engine::HttpTransfer> request) {
    _coroutineExecutor->StartTask(AwaitPackage(std::move(request)));
}

Task LoadingLoader::AwaitPackage(Ptr<engine::HttpTransfer> request) {
    co_await Arrival(request);
    if (request->Response().IsSuccess()) LoadPackageComplete(request->Response().body);
}

void LoadingLoader::UnPack(const std::string& source, const std::string& destination) {
    ExtractPackage(source, destination);
}

std::string LoadingLoader::GetTempPackPath(std::string_view fileName) {
    const std::optional<engine::Path> path =
        engine::Files::Confine(GameConfigData::GetTempFolderPath(), fileName);
    // `Confine` gives no path for a name it does not accept within the temporary folder, and this
    // then throws before anything is written.
    if (!path) engine::Fail("\"{}\" is no name for a package", fileName);
    return *path;
}

void LoadingLoader::Install(std::string_view fileName, const Bytes& bytes) {
    const std::string file = GetTempPackPath(fileName);
    engine::Files::Replace(file, bytes);
    UnPack(file, GameConfigData::GetDataRootPath());
    std::filesystem::remove(file);
}

void LocalLoader::Load() { Receive(FetchBuiltIn(GetSourceFileName())); }

std::string LocalLoader::GetSourceFileName() { return fmt::format("parkour_game_{}.zip", kPhonePlatform); }

void LocalLoader::LoadPackageComplete(const Bytes& bytes) {
    // A failed extraction is logged and goes no further, so the event below is raised either way.
    try {
        Install(GetSourceFileName(), bytes);
    } catch (const std::exception& error) {
        engine::Log::Warning("the built-in package was not unpacked: {}", error.what());
    }
    LoadLocalComplete();
}

RemoteLoader::RemoteLoader(std::string remoteUrl, Link<ITaskExecutor> executor)
    : LoadingLoader(std::move(executor)), _remoteUrl(std::move(remoteUrl)) {}

void RemoteLoader::Load(List<std::string> packageNames) {
    _resList = std::move(packageNames);
    // Covers a list that was empty from the start as well as the end of the chain.
    if (_resList.empty()) return LoadComplete();
    // Kept for `LoadPackageComplete`, which names the temporary file after it. Given "a.zip" and
    // "b.zip", this call fetches "a.zip" and leaves "b.zip" for the call after its install.
    _current = _resList.front();
    _resList.RemoveAt(0);
    LoadingLoader::Load(_remoteUrl + _current);
}

void RemoteLoader::LoadComplete() {
    LoadCompleteEvent();
    LoadCompleteEvent.Clear();
}

void RemoteLoader::LoadPackageComplete(const Bytes& bytes) {
    Install(_current, bytes);
    // Passes a copy, so `Load` can move its parameter back into `_resList` without moving the list
    // onto itself.
    Load(_resList);
}

} // namespace Script
