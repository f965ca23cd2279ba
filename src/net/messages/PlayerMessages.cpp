/*
 * Registers the fields of the player, board and follow messages with the engine's type
 * descriptions. Each Describe lists name and member pairs, and nested objects such as board
 * entries are covered by the Describe of their own type. Names are given as strings, so they have
 * to be kept in step with the other side of the protocol by hand. What is left out matters as
 * well: the command of a follow request is not a field, while that of a follow list request is.
 */
#include "net/messages/PlayerMessages.h"

namespace Script {

void LikePlayerMessage::Describe(engine::Type<LikePlayerMessage>& type) {
    type.Field("accId", &LikePlayerMessage::accId);
}

void LikePlayerCallbackMessage::Describe(engine::Type<LikePlayerCallbackMessage>& type) {
    using T = LikePlayerCallbackMessage;
    // Praise comes before num here and after it in GetLikeCallbackMessage. Each member is bound to
    // its own name, so the different order does not mix up the two counts.
    type.Field("accId", &T::accId)
        .Field("praise", &T::praise)
        .Field("num", &T::num)
        .Field("fashion", &T::fashion)
        .Field("pass", &T::pass);
}

void GetLikeCallbackMessage::Describe(engine::Type<GetLikeCallbackMessage>& type) {
    using T = GetLikeCallbackMessage;
    type.Field("accId", &T::accId)
        .Field("num", &T::num)
        .Field("praise", &T::praise)
        .Field("fashion", &T::fashion)
        .Field("pass", &T::pass);
}

void GetOtherPlayerMessage::Describe(engine::Type<GetOtherPlayerMessage>& type) {
    type.Field("accId", &GetOtherPlayerMessage::accId);
}

void GetOtherPlayerCallbackMessage::Describe(engine::Type<GetOtherPlayerCallbackMessage>& type) {
    using T = GetOtherPlayerCallbackMessage;
    // The profile sits in the nested roles object, while the like counts and follower numbers lie
    // beside it at the top level.
    type.Field("accId", &T::accId)
        .Field("roles", &T::roles)
        .Field("praise", &T::praise)
        .Field("num", &T::num)
        .Field("fashion", &T::fashion)
        .Field("pass", &T::pass)
        .Field("has", &T::has)
        .Field("fans", &T::fans)
        .Field("favorites", &T::favorites);
}

void ProducerLevelMessage::Describe(engine::Type<ProducerLevelMessage>& type) {
    type.Field("accId", &ProducerLevelMessage::accId);
}

void ProducerLevelDataCallbackMessage::Describe(engine::Type<ProducerLevelDataCallbackMessage>& type) {
    using T = ProducerLevelDataCallbackMessage;
    type.Field("exp", &T::exp)
        .Field("level", &T::level)
        .Field("point", &T::point)
        .Field("playedNum", &T::playedNum)
        .Field("favoritesNum", &T::favoritesNum)
        .Field("votingNum", &T::votingNum)
        .Field("levelVotingNum", &T::levelVotingNum)
        .Field("rank", &T::rank)
        .Field("isContractor", &T::isContractor)
        .Field("conDttm", &T::conDttm);
}

void GetBoardMessage::Describe(engine::Type<GetBoardMessage>& type) {
    using T = GetBoardMessage;
    type.Field("accId", &T::accId).Field("pageNo", &T::pageNo).Field("pageSize", &T::pageSize);
}

void DelBoardMessage::Describe(engine::Type<DelBoardMessage>& type) {
    using T = DelBoardMessage;
    // A deletion carries paging along with the entry's idx, but no accId, unlike the other two
    // board requests.
    type.Field("idx", &T::idx).Field("pageNo", &T::pageNo).Field("pageSize", &T::pageSize);
}

void SendBoardMessage::Describe(engine::Type<SendBoardMessage>& type) {
    using T = SendBoardMessage;
    // Carries the same paging pair as GetBoardMessage besides the text, so posting and reading a
    // board both name a page.
    type.Field("accId", &T::accId)
        .Field("msg", &T::msg)
        .Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize);
}

void BoardMessageData::Describe(engine::Type<BoardMessageData>& type) {
    using T = BoardMessageData;
    // The accId here belongs to the writer of the entry, whereas in GetBoardMessage and
    // SendBoardMessage it is part of the request for a board.
    type.Field("accId", &T::accId)
        .Field("nickName", &T::nickName)
        .Field("idx", &T::idx)
        .Field("context", &T::context)
        .Field("dttm", &T::dttm);
}

void BoardCallbackMessage::Describe(engine::Type<BoardCallbackMessage>& type) {
    using T = BoardCallbackMessage;
    // The entries of datas are described by BoardMessageData above; a field added to an entry
    // belongs there and not here.
    type.Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("totalNum", &T::totalNum)
        .Field("datas", &T::datas);
}

void FollowPlayerMessage::Describe(engine::Type<FollowPlayerMessage>& type) {
    // The private _cmdId is not registered. Following and unfollowing the same player therefore
    // give the same fields, and GetCmdID is what tells them apart.
    type.Field("accId", &FollowPlayerMessage::accId);
}

void FollowPlayerCallbackMessage::Describe(engine::Type<FollowPlayerCallbackMessage>& type) {
    type.Field("accId", &FollowPlayerCallbackMessage::accId);
}

void GetFollowListMessage::Describe(engine::Type<GetFollowListMessage>& type) {
    using T = GetFollowListMessage;
    // Here the command is registered as a field and also returned by GetCmdID. Both read the same
    // member, so they cannot disagree.
    type.Field("pageNo", &T::pageNo).Field("pageSize", &T::pageSize).Field("cmdId", &T::cmdId);
}

void GetFunsMessage::Describe(engine::Type<GetFunsMessage>& type) {
    using T = GetFunsMessage;
    // Registers the paging pair alone, so this request differs in its fields from a
    // GetFollowListMessage built with the same command.
    type.Field("pageNo", &T::pageNo).Field("pageSize", &T::pageSize);
}

void FollowPlayerInfo::Describe(engine::Type<FollowPlayerInfo>& type) {
    using T = FollowPlayerInfo;
    // Registers the raw nickName, which may be empty. The fallback to the account id exists in
    // GetNickname and is not part of the described data.
    type.Field("accId", &T::accId)
        .Field("nickName", &T::nickName)
        .Field("icon", &T::icon)
        .Field("desc", &T::desc)
        .Field("hasF", &T::hasF);
}

void FollowCallbackMessage::Describe(engine::Type<FollowCallbackMessage>& type) {
    using T = FollowCallbackMessage;
    type.Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("totalNum", &T::totalNum)
        .Field("datas", &T::datas);
}

} // namespace Script
