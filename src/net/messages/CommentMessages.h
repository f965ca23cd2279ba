/*
 * Defines the comment requests, which carry a command id, and their answers, which do not. Numbers
 * start at 0 and texts at null, so the sender has to fill in the level and the page before
 * sending.
 */
#pragma once

#include "net/protocol/RequestMessage.h"

namespace Script {

// The comments on an online level.

struct LevelComment : Counted {
    // Identifies the comment; it is a text, unlike the numeric ids of accounts and levels.
    NullableString _id;
    NullableString context;
    int floor = 0;
    std::int64_t accId = 0;
    NullableString nickName;
    NullableString icon;
    NullableString dttm;
    int praise = 0;
    int ownPraise = 0;
    int has = 0;

    static void Describe(engine::Type<LevelComment>& type);
};

struct LevelCommentListMessage : Command<LevelCommentListMessage, CmdId::LevelCommentList> {
    std::int64_t gameId = 0;
    int pageNo = 0;
    int pageSize = 0;
    int sort = 0;

    static void Describe(engine::Type<LevelCommentListMessage>& type);
};

struct LevelCommentListCallBackMessage : Counted {
    int pageNo = 0;
    int pageSize = 0;
    int totalNum = 0;
    // Entries are shared pointers, so a comment can be kept after the page that brought it is
    // dropped.
    List<Ptr<LevelComment>> datas;

    static void Describe(engine::Type<LevelCommentListCallBackMessage>& type);
};

struct LevelCommentAddMessage : Command<LevelCommentAddMessage, CmdId::LevelCommentAdd> {
    std::int64_t gameId = 0;
    NullableString context;

    static void Describe(engine::Type<LevelCommentAddMessage>& type);
};

struct LevelCommentPraiseMessage : Command<LevelCommentPraiseMessage, CmdId::LevelCommentPraise> {
    std::int64_t gameId = 0;
    NullableString _id;

    static void Describe(engine::Type<LevelCommentPraiseMessage>& type);
};

struct LevelCommentPraiseCallbackMessage : Counted {
    NullableString _id;
    // Has the same name and type as in LevelComment, so it can replace the listed value directly.
    int praise = 0;
    int ownPraise = 0;

    static void Describe(engine::Type<LevelCommentPraiseCallbackMessage>& type);
};

struct LevelCommentDeleteMessage : Command<LevelCommentDeleteMessage, CmdId::LevelCommentDelete> {
    std::int64_t gameId = 0;
    // A single text and not a list, although the name is plural.
    NullableString ids;

    static void Describe(engine::Type<LevelCommentDeleteMessage>& type);
};

} // namespace Script
