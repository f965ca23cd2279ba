/*
 * Starts the transfers that go past the command queue: a GET, an upload and a download. Each first
 * checks for a network, then takes its address from the configuration and hands the work to a task
 * or a transfer object that goes on after the call returns. The GET and the upload get the session
 * added to their address here.
 */
#include "core/application/GameApplication.h"
#include "net/protocol/NetManager.h"
#include "net/resources/Fetch.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/SystemModule.h"

namespace Script {

using engine::Http;

namespace {

// Both parameters are taken by value, because the task goes on after the caller's own strings are
// gone. The callback runs after a failed transfer too.
Task Get(std::string address, Action<const engine::HttpResponse&> callback) {
    const Ptr<engine::HttpTransfer> transfer = Fetch(address);
    co_await Arrival(transfer);
    callback(transfer->Response());
}

} // namespace

bool NetManager::RequireNetwork() const {
    if (IsNetWorkAvailable()) return true;
    NetworkUnavailableEvent();
    return false;
}

bool NetManager::SendGetRequest(const std::string& relativePath,
                                const Map<std::string, std::string>& urlParams,
                                Action<const engine::HttpResponse&> callback) {
    if (!RequireNetwork()) return false;
    // The fixed parameter brings the question mark, so the others can each follow an ampersand: a
    // value "b&c" for "a" gives "?parentId=1&a=b%26c".
    std::string address = WithSession(GameConfigData::GetGameServer(relativePath)) + "?parentId=1";
    for (const auto& [key, value] : urlParams)
        address += fmt::format("&{}={}", Http::Escape(key), Http::Escape(value));
    _gameApplication->GetTaskExecutor()->StartTask(Get(address, std::move(callback)));
    return true;
}

Ptr<Uploader> NetManager::SendUploadRequest(const std::string& relativePath,
                                            Map<std::string, UploadFile> dataFields,
                                            Map<std::string, std::string> otherFields, Values objectParams) {
    if (!RequireNetwork()) return nullptr;
    // Without the module the upload goes ahead with no heart sync.
    if (const auto* system = GetModule<SystemModule>()) system->SendHeartSync();
    const Ptr<Uploader> uploader = Make<Uploader>();
    uploader->Url = WithSession(GameConfigData::GetUploadFileServer(relativePath));
    uploader->Fields = std::move(otherFields);
    uploader->DataFields = std::move(dataFields);
    uploader->ParamsObject = std::move(objectParams);
    // Comes last, since the request is built from the address and fields set above.
    uploader->Upload();
    return uploader;
}

Ptr<Downloader> NetManager::SendDownloadRequest(const std::string& relativePath, Values paramsObject) {
    if (!RequireNetwork()) return nullptr;
    const auto downloader =
        Make<Downloader>(GameConfigData::GetDownloadFileServer(relativePath), std::move(paramsObject));
    downloader->Download();
    return downloader;
}

} // namespace Script
