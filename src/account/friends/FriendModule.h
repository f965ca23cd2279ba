#pragma once

#include "net/messages/PlayerMessages.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

/// Asks the server about other players, follows and likes them. Every subscriber hears every reply, whoever
/// asked.
class FriendModule : public GameModuleBase {
public:
    Event<Ptr<GetOtherPlayerCallbackMessage>> OtherPlayerSuccess;
    /// With the code and a translated text.
    Event<int, const std::string&> OtherPlayerFailed;
    Event<Ptr<FollowCallbackMessage>> OnRecvFollow, OnRecvFans;
    /// The flag of these two is true for following and false for unfollowing.
    Event<std::int64_t, bool> OnFollowSuccess;
    Event<int, bool> OnFollowError;
    Event<Ptr<LikePlayerCallbackMessage>> OnLikeSuccess;
    Event<int> OnLikeError;
    /// The last page received of each list.
    Ptr<FollowCallbackMessage> followMessage, fansMessage;

    void GetOtherPlayer(std::int64_t accId);
    void GetFollowList(int pageNo, int pageSize);
    void GetFansList(int pageNo, int pageSize);
    void FollowPlayer(std::int64_t accId) { SetFollow(accId, true); }
    void UnFollowPlayer(std::int64_t accId) { SetFollow(accId, false); }
    void LikePlayer(std::int64_t accId);

private:
    using Refused = std::function<void(int code, const std::string& serverText)>;

    template <class Reply>
    void Request(Ptr<RequestMessage> command, std::function<void(Ptr<Reply>)> accepted, Refused refused = {});
    void SetFollow(std::int64_t accId, bool follow);
    void StopWatchingSends();
    void OnNetworkSendError();
};

} // namespace Script
