/*
 * Declares the messages by which players see, like and follow each other and write on boards. Most
 * requests take their command from the template argument of Command, but two take it in the
 * constructor and override GetCmdID, so one type serves two commands. The list answers share one
 * pattern of page number, page size, total and entries. Players are identified throughout by a
 * 64-bit accId.
 */
#pragma once

#include "net/messages/RoleData.h"
#include "net/protocol/RequestMessage.h"

namespace Script {

// What players see of each other: profiles, likes, follows and message boards.

struct LikePlayerMessage : Command<LikePlayerMessage, CmdId::LikeMessage> {
    std::int64_t accId = 0;

    // Being explicit, this keeps a plain number from being taken for a like request.
    explicit LikePlayerMessage(std::int64_t accId) : accId(accId) {}
    static void Describe(engine::Type<LikePlayerMessage>& type);
};

struct LikePlayerCallbackMessage : Counted {
    std::int64_t accId = 0;
    int praise = 0;
    int num = 0;
    int fashion = 0;
    int pass = 0;

    static void Describe(engine::Type<LikePlayerCallbackMessage>& type);
};

struct GetLikeMessage : Command<GetLikeMessage, CmdId::GetLikeMessage> {};

// Holds the same five values as LikePlayerCallbackMessage but is a separate type, so a new count
// has to be added to both structs and to both Describe methods.
struct GetLikeCallbackMessage : Counted {
    std::int64_t accId = 0;
    int num = 0;
    int praise = 0;
    int fashion = 0;
    int pass = 0;

    static void Describe(engine::Type<GetLikeCallbackMessage>& type);
};

struct GetOtherPlayerMessage : Command<GetOtherPlayerMessage, CmdId::GetOtherPlayerMessage> {
    std::int64_t accId = 0;

    explicit GetOtherPlayerMessage(std::int64_t accId) : accId(accId) {}
    static void Describe(engine::Type<GetOtherPlayerMessage>& type);
};

struct GetOtherPlayerCallbackMessage : Counted {
    std::int64_t accId = 0;
    // The profile is a separate object held through Ptr, while the counts below are plain values
    // that start at zero. A count that was never set therefore looks the same as a real zero.
    Ptr<OtherRoleData> roles;
    int praise = 0;
    int num = 0;
    int fashion = 0;
    int pass = 0;
    int has = 0;
    int fans = 0;
    int favorites = 0;

    static void Describe(engine::Type<GetOtherPlayerCallbackMessage>& type);
};

struct ProducerLevelMessage : Command<ProducerLevelMessage, CmdId::ProducerLevel> {
    std::int64_t accId = 0;

    static void Describe(engine::Type<ProducerLevelMessage>& type);
};

struct ProducerLevelDataCallbackMessage : Counted {
    int exp = 0;
    int level = 0;
    int point = 0;
    int playedNum = 0;
    int favoritesNum = 0;
    int votingNum = 0;
    int levelVotingNum = 0;
    int rank = 0;
    int isContractor = 0;
    std::int64_t conDttm = 0;

    static void Describe(engine::Type<ProducerLevelDataCallbackMessage>& type);
};

struct GetBoardMessage : Command<GetBoardMessage, CmdId::GetBoardMessage> {
    std::int64_t accId = 0;
    int pageNo = 0;
    int pageSize = 0;

    // The page number comes before the size. Both are ints, so swapped arguments still compile.
    GetBoardMessage(std::int64_t accId, int pageNo, int pageSize)
        : accId(accId), pageNo(pageNo), pageSize(pageSize) {}
    static void Describe(engine::Type<GetBoardMessage>& type);
};

struct DelBoardMessage : Command<DelBoardMessage, CmdId::DelBoardMessage> {
    // Text here, while BoardMessageData holds its idx as a 64-bit integer, so the id of a listed
    // entry has to be converted before it is passed in.
    NullableString idx;
    int pageNo = 0;
    int pageSize = 0;

    DelBoardMessage(NullableString idx, int pageNo, int pageSize)
        : idx(std::move(idx)), pageNo(pageNo), pageSize(pageSize) {}
    static void Describe(engine::Type<DelBoardMessage>& type);
};

struct SendBoardMessage : Command<SendBoardMessage, CmdId::SendBoardMessage> {
    std::int64_t accId = 0;
    NullableString msg;
    int pageNo = 0;
    int pageSize = 0;

    SendBoardMessage(std::int64_t accId, NullableString msg, int pageNo, int pageSize)
        : accId(accId), msg(std::move(msg)), pageNo(pageNo), pageSize(pageSize) {}
    static void Describe(engine::Type<SendBoardMessage>& type);
};

/// One entry of a board; `accId` is its writer and `idx` its id.
struct BoardMessageData : Counted {
    std::int64_t accId = 0;
    NullableString nickName;
    std::int64_t idx = 0;
    NullableString context;
    NullableString dttm;

    static void Describe(engine::Type<BoardMessageData>& type);
};

struct BoardCallbackMessage : Counted {
    int pageNo = 0;
    int pageSize = 0;
    int totalNum = 0;
    List<Ptr<BoardMessageData>> datas;

    static void Describe(engine::Type<BoardCallbackMessage>& type);
};

/// Follows a player or, with `CmdId::CancelFollowMessage`, stops following.
struct FollowPlayerMessage : Command<FollowPlayerMessage, CmdId::FollowPlayerMessage> {
    std::int64_t accId = 0;

    // The caller has to name the command, as there is no default. The value is stored unchecked,
    // so one outside the follow and cancel pair would be returned by GetCmdID just the same.
    FollowPlayerMessage(std::int64_t accId, CmdId cmdId) : accId(accId), _cmdId(cmdId) {}
    CmdId GetCmdID() const override { return _cmdId; }
    static void Describe(engine::Type<FollowPlayerMessage>& type);

private:
    // Kept private and without an initialiser, since the only constructor sets it.
    CmdId _cmdId;
};

struct FollowPlayerCallbackMessage : Counted {
    std::int64_t accId = 0;

    static void Describe(engine::Type<FollowPlayerCallbackMessage>& type);
};

/// Asks for the players followed or, with `CmdId::GetFunsMessage`, for the fans.
struct GetFollowListMessage : Command<GetFollowListMessage, CmdId::GetFollowListMessage> {
    int pageNo = 0;
    int pageSize = 0;
    // The initialiser is overridden by the constructor's cmd argument, so the command is what the
    // caller passes in.
    CmdId cmdId = CmdId::GetFollowListMessage;

    // The command comes first in the parameters but last in the members. Members are initialised
    // in the order they are declared, which does no harm here because none depends on another.
    GetFollowListMessage(CmdId cmd, int pageNo, int pageSize)
        : pageNo(pageNo), pageSize(pageSize), cmdId(cmd) {}
    CmdId GetCmdID() const override { return cmdId; }
    static void Describe(engine::Type<GetFollowListMessage>& type);
};

// Asks under a fixed command for what GetFollowListMessage can also ask when given
// CmdId::GetFunsMessage; that one additionally registers the command as a field.
struct GetFunsMessage : Command<GetFunsMessage, CmdId::GetFunsMessage> {
    int pageNo = 0;
    int pageSize = 0;

    GetFunsMessage(int pageNo, int pageSize) : pageNo(pageNo), pageSize(pageSize) {}
    static void Describe(engine::Type<GetFunsMessage>& type);
};

struct FollowPlayerInfo : Counted {
    std::int64_t accId = 0;
    NullableString nickName;
    NullableString icon;
    NullableString desc;
    int hasF = 0;

    // Falls back to the account id, so a list row has a text to show even for a player without a
    // name. With accId 1024 and an empty nickName the result is "1024"; with nickName "Ann" it is
    // "Ann". The result is a new string and nickName stays as it is.
    std::string GetNickname() const {
        return nickName.empty() ? std::to_string(accId) : std::string(nickName);
    }
    static void Describe(engine::Type<FollowPlayerInfo>& type);
};

struct FollowCallbackMessage : Counted {
    int pageNo = 0;
    int pageSize = 0;
    int totalNum = 0;
    List<Ptr<FollowPlayerInfo>> datas;

    static void Describe(engine::Type<FollowCallbackMessage>& type);
};

} // namespace Script
