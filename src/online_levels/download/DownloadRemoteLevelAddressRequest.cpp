/*
 * Sends a level's id to the server and hands the answer to one of the two callbacks kept from
 * Send. As every Send overwrites the callbacks and _levelId, ProcessMessage compares the id in the
 * reply with the latest one and drops the reply to an earlier request.
 */
#include "online_levels/download/DownloadRemoteLevelAddressRequest.h"

#include "net/protocol/NetError.h"

namespace Script {

void DownloadRemoteLevelAddressRequest::Send(const RemoteLevelInfo& info,
                                             Action<const std::string&> successAction,
                                             Action<const std::string&> errorAction) {
    SuccessAction = std::move(successAction);
    ErrorAction = std::move(errorAction);
    const auto request = Make<RemoteDownloadAddressMessage>();
    request->gameLevelId = _levelId = std::to_string(info.id);
    NetManager::GetInstance()->SendCmdRequest(request);
}

bool DownloadRemoteLevelAddressRequest::ProcessError(int code, const std::string& /*errorMessage*/) {
    ErrorAction(NetError::GetTranslateErrorMessage(code, ""));
    return false;
}

void DownloadRemoteLevelAddressRequest::ProcessMessage(const engine::Json* message) {
    Ptr<DownloadRemoteAddressMessage> reply;
    try {
        if (message) reply = engine::FromJson<Ptr<DownloadRemoteAddressMessage>>(*message);
    } catch (const engine::Error& error) {
        return ErrorAction(error.what());
    }
    if (!reply || reply->gameUrl_1.empty()) return ErrorAction("");
    const std::string& about = reply->gameLevelId;
    // A reply without an id is taken as the answer to the latest request; one with a different id
    // calls neither callback.
    if (about.empty() || about == _levelId) SuccessAction(reply->gameUrl_1);
}

} // namespace Script
