/*
 * Listens for the answer to the play command and for a lost network from the moment it is made,
 * and passes the outcome to the callback given to Send. Both kinds of answer from the server end
 * in Finish.
 */
#include "levels/LevelPlayRequest.h"

#include "net/messages/LevelMessages.h"
#include "net/protocol/NetManager.h"

namespace Script {

void LevelPlayRequest::OnMade() {
    NetManager::GetInstance()->RegisterHandler(this);
    NetManager::GetInstance()->NetworkUnavailableEvent += {this, &LevelPlayRequest::OnNetUnavailable};
}

void LevelPlayRequest::Send(Action<bool, int> result) {
    _levelPlayResultEvent = std::move(result);
    const auto message = Make<PlayGameMessage>();
    message->gameId = _levelId;
    NetManager::GetInstance()->SendCmdRequest(message);
}

void LevelPlayRequest::ProcessMessage(const engine::Json* /*message*/) { Finish(true, -1); }

bool LevelPlayRequest::ProcessError(int code, const std::string& /*errorMessage*/) {
    Finish(false, code);
    return false;
}

void LevelPlayRequest::Finish(bool succeeded, int code) {
    NetManager::GetInstance()->NetworkUnavailableEvent -= {this, &LevelPlayRequest::OnNetUnavailable};
    // The handler is removed by command, not by object, and before the callback runs, so a
    // callback that makes a new request keeps that one's handler.
    NetManager::GetInstance()->RemoveHandler(CmdId::PlayGame);
    _levelPlayResultEvent(succeeded, code);
}

void LevelPlayRequest::OnNetUnavailable() {
    NetManager::GetInstance()->NetworkUnavailableEvent -= {this, &LevelPlayRequest::OnNetUnavailable};
    _levelPlayResultEvent(false, 0);
}

} // namespace Script
