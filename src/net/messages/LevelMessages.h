/*
 * Declares requests about online levels and the shapes of their answers. Requests derive from
 * Command, which takes the message's own type and its command id as template arguments; answers
 * derive from Counted and carry no command. A static Describe registers a message's fields on its
 * engine type. Level ids are not held in one type throughout: depending on the message they are
 * text, int or 64-bit, so a caller converts them to what the message declares.
 */
#pragma once

#include "levels/RemoteLevelInfo.h"
#include "net/protocol/RequestMessage.h"

namespace Script {

// Finding, fetching, playing, praising and tagging online levels.

struct GetRemoteLevel1Message : Command<GetRemoteLevel1Message, CmdId::RemoteLevel1> {
    std::int64_t accId = 0;
    int parentId = 1;
    NullableString description = "";
    NullableString q = "";
    // Left alone, the request asks for page 0 with ten entries. A caller that walks through the
    // results changes pageNo and keeps pageSize steady, because another size moves the page
    // borders.
    int pageNo = 0;
    int pageSize = 10;
    // Text here, although GetRemoteLevelCallbackMessage carries its type as an int.
    NullableString type = "0";
    int sort = 0;

    static void Describe(engine::Type<GetRemoteLevel1Message>& type);
    // Replaces the conversion inherited from Command. GetRemoteLevel2Message inherits this
    // override, so a change to the JSON affects both queries.
    engine::Json ToJson() const override;
};

/// The same query, for another player's levels.
struct GetRemoteLevel2Message : GetRemoteLevel1Message {
    // The Command base was instantiated with GetRemoteLevel1Message and its id, so this override
    // is what gives the query its own command. Describe is inherited too and takes the first
    // type's descriptor, so a field added here would not be registered by it.
    CmdId GetCmdID() const override { return CmdId::RemoteLevel2; }
};

struct GetRemoteLevelCallbackMessage : Counted {
    int pageNo = 0;
    int pageSize = 0;
    int totalNum = 0;
    int type = 0;
    List<Ptr<RemoteLevelInfo>> datas;

    static void Describe(engine::Type<GetRemoteLevelCallbackMessage>& type);
};

struct GetRemotePushLevelMessage : Command<GetRemotePushLevelMessage, CmdId::RemotePushLevel> {};

struct GetRemotePushLevelCallbackMessage : Counted {
    List<Ptr<RemoteLevelInfo>> datas;

    static void Describe(engine::Type<GetRemotePushLevelCallbackMessage>& type);
};

struct SearchOneLevelMessage : Command<SearchOneLevelMessage, CmdId::SearchRemote> {
    NullableString gameId;

    static void Describe(engine::Type<SearchOneLevelMessage>& type);
};

/// Has no command of its own, so it cannot be sent.
struct SearchFuzzyLevelMessage : Command<SearchFuzzyLevelMessage, CmdId::None> {
    // Reports a failure instead of yielding CmdId::None, so a mistaken send shows up where the
    // command is asked for.
    CmdId GetCmdID() const override { engine::Fail("a fuzzy level search has no command"); }
};

struct RemoteDownloadAddressMessage : Command<RemoteDownloadAddressMessage, CmdId::RemoteLevelAddress> {
    // Text, while the tag messages below hold their gameLevelId as a 64-bit integer.
    NullableString gameLevelId;

    static void Describe(engine::Type<RemoteDownloadAddressMessage>& type);
};

/// `gameUrl_1` is the package's path on the download server.
struct DownloadRemoteAddressMessage : Counted {
    NullableString gameLevelId;
    NullableString gameUrl_1;

    static void Describe(engine::Type<DownloadRemoteAddressMessage>& type);
};

struct PlayGameMessage : Command<PlayGameMessage, CmdId::PlayGame> {
    int gameId = 0;

    static void Describe(engine::Type<PlayGameMessage>& type);
};

/// `schedule` is in percent; `type` is 2 for a daily stage, else 0.
struct LevelProgress : Command<LevelProgress, CmdId::LevelProgress> {
    int gameId = 0;
    int schedule = 0;
    // The default stands for an ordinary stage, so the sender of a daily stage's progress has to
    // set 2 itself.
    int type = 0;

    static void Describe(engine::Type<LevelProgress>& type);
};

struct LevelProgressCallback : Counted {
    int money = 0;
    int coin = 0;

    static void Describe(engine::Type<LevelProgressCallback>& type);
};

struct PraiseMessage : Command<PraiseMessage, CmdId::Praise> {
    NullableString gameId;

    static void Describe(engine::Type<PraiseMessage>& type);
};

// This request, DeleteLevelTagMessage and GetTagMessage have the same two fields and differ in the
// command, so the type chosen decides what is asked for labelStr.
struct RemoteLevelTagMessage : Command<RemoteLevelTagMessage, CmdId::RemoteLevelTag> {
    NullableString labelStr;
    std::int64_t gameLevelId = 0;

    static void Describe(engine::Type<RemoteLevelTagMessage>& type);
};

struct DeleteLevelTagMessage : Command<DeleteLevelTagMessage, CmdId::DeleteLevelTag> {
    NullableString labelStr;
    std::int64_t gameLevelId = 0;

    static void Describe(engine::Type<DeleteLevelTagMessage>& type);
};

struct GetTagMessage : Command<GetTagMessage, CmdId::GetLevelTag> {
    NullableString labelStr;
    std::int64_t gameLevelId = 0;

    static void Describe(engine::Type<GetTagMessage>& type);
};

/// The level's tags, and those that this player set.
struct OperateTagCallbackMessage : Counted {
    NullableString labelStr;
    NullableString myLabelStr;

    static void Describe(engine::Type<OperateTagCallbackMessage>& type);
};

struct GetHotTagMessage : Command<GetHotTagMessage, CmdId::RemoteLevelHotTag> {};

// Has the same two strings as OperateTagCallbackMessage but is a separate type with its own
// Describe; a field added to one does not reach the other.
struct RemoteLevelTagCallbackMessage : Counted {
    NullableString labelStr;
    NullableString myLabelStr;

    static void Describe(engine::Type<RemoteLevelTagCallbackMessage>& type);
};

struct RemoteLevelHotTagCallbackMessage : Counted {
    NullableString labelStr;

    static void Describe(engine::Type<RemoteLevelHotTagCallbackMessage>& type);
};

struct SysTagSuggestMessage : Command<SysTagSuggestMessage, CmdId::SystemTagSuggest> {
    NullableString label;
    NullableString context;

    static void Describe(engine::Type<SysTagSuggestMessage>& type);
};

struct SystemTagInaccuracyMessage : Command<SystemTagInaccuracyMessage, CmdId::SystemTagInaccuracy> {
    // A 64-bit id, unlike the int in PlayGameMessage and the text in PraiseMessage.
    std::int64_t gameId = 0;
    NullableString labels;

    static void Describe(engine::Type<SystemTagInaccuracyMessage>& type);
};

} // namespace Script
