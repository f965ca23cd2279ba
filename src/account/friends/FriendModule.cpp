/*
 * Sends friend commands and raises the module's events from the replies. The public methods differ
 * in the message and the functions they give to Request, which sets up a handler for the reply,
 * sends the command and watches for a send error. A reply of either kind ends the watch before
 * those functions run.
 */
#include "account/friends/FriendModule.h"

#include "net/protocol/NetError.h"
#include "net/protocol/NetResponseHandler.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

void ShowRefusal(int code, const std::string& serverText) {
    PromptText::ShowWithKey(NetError::GetErrorMessageKey(code, serverText));
}

} // namespace

template <class Reply>
void FriendModule::Request(Ptr<RequestMessage> command, std::function<void(Ptr<Reply>)> accepted,
                           Refused refused) {
    // Reads the id while command still holds the message; it is moved away below.
    const auto handler = Make<NetResponseHandler<Reply>>(command->GetCmdID());
    handler->OnSuccessEvent += {this, [this, accepted](Ptr<Reply> reply) {
                                    StopWatchingSends();
                                    // An empty reply is dropped, so the accepted functions can use
                                    // theirs without a check.
                                    if (reply) accepted(reply);
                                }};
    handler->OnErrorEvent += {this, [this, refused](int code, const std::string& serverText) {
                                  StopWatchingSends();
                                  // The list requests give no function here, and calling an empty
                                  // std::function throws.
                                  if (refused) refused(code, serverText);
                              }};
    NetManager::GetInstance()->SendCmdRequest(std::move(command));
    // Removing first keeps a single subscription: after two requests in a row there is still one
    // entry, and a failed send shows one alert.
    StopWatchingSends();
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &FriendModule::OnNetworkSendError};
}

void FriendModule::StopWatchingSends() {
    NetManager::GetInstance()->NetworkSendErrorEvent -= {this, &FriendModule::OnNetworkSendError};
}

void FriendModule::OnNetworkSendError() {
    StopWatchingSends();
    Alert::ShowWithKey(NetManager::GetInstance()->SendErrorTerm(), AlertShowType::OK_Cancel);
}

void FriendModule::GetOtherPlayer(std::int64_t accId) {
    Request<GetOtherPlayerCallbackMessage>(
        Make<GetOtherPlayerMessage>(accId), [this](auto player) { OtherPlayerSuccess(player); },
        [this](int code, const std::string& text) {
            OtherPlayerFailed(code, NetError::GetTranslateErrorMessage(code, text));
        });
}

void FriendModule::GetFollowList(int pageNo, int pageSize) {
    // Follow and fan lists share their message and reply types; the command id tells them apart.
    // The page is stored before the event is raised, so subscribers already find it in
    // followMessage.
    Request<FollowCallbackMessage>(Make<GetFollowListMessage>(CmdId::GetFollowListMessage, pageNo, pageSize),
                                   [this](auto page) { OnRecvFollow(followMessage = page); });
}

void FriendModule::GetFansList(int pageNo, int pageSize) {
    Request<FollowCallbackMessage>(Make<GetFollowListMessage>(CmdId::GetFunsMessage, pageNo, pageSize),
                                   [this](auto page) { OnRecvFans(fansMessage = page); });
}

void FriendModule::SetFollow(std::int64_t accId, bool follow) {
    // The account comes from the reply, but the direction is the flag captured from this call, as
    // both commands share one reply type.
    Request<FollowPlayerCallbackMessage>(
        Make<FollowPlayerMessage>(accId, follow ? CmdId::FollowPlayerMessage : CmdId::CancelFollowMessage),
        [this, follow](auto reply) { OnFollowSuccess(reply->accId, follow); },
        [this, follow](int code, const std::string& text) {
            OnFollowError(code, follow);
            ShowRefusal(code, text);
        });
}

void FriendModule::LikePlayer(std::int64_t accId) {
    Request<LikePlayerCallbackMessage>(
        Make<LikePlayerMessage>(accId), [this](auto likes) { OnLikeSuccess(likes); },
        [this](int code, const std::string& text) {
            OnLikeError(code);
            ShowRefusal(code, text);
        });
}

} // namespace Script
