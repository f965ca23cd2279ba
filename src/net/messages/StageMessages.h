/*
 * Declares what is sent and received for the adventure map and the daily stages. A request derives
 * from Command with its own CmdId, and a reply is a Counted record whose Describe names its
 * fields. Several requests are empty, since the command's number says all there is to say. The
 * replies keep plain numbers and lists, and the one value worked out from them is the count of
 * tries left.
 */
#pragma once

#include "levels/RemoteLevelInfo.h"
#include "net/protocol/RequestMessage.h"

namespace Script {

// The adventure map and the daily stages.

struct AdventureDataMessage : Command<AdventureDataMessage, CmdId::AdventureData> {
    // An int here, while the daily stages use 64 bits for a level's id.
    int gameLevelId = 0;
    int rareNum = 0;
    int commonNum = 0;
    int schedule = 0;

    static void Describe(engine::Type<AdventureDataMessage>& type);
};

/// The player's progress on one level.
struct AdventureLevelCallbackMessage : Counted {
    int gameLevelId = 0;
    int money = 0;
    int coin = 0;
    int addExp = 0;
    int exp = 0;
    int level = 0;
    int hp = 0;
    int ahp = 0;
    int rareNum = 0;
    int commonNum = 0;
    int schedule = 0;

    static void Describe(engine::Type<AdventureLevelCallbackMessage>& type);
};

// Without members there is nothing to describe, so it has no Describe of its own.
struct AdventureDataListMessage : Command<AdventureDataListMessage, CmdId::AdventureDataList> {};

struct AdventureLevelCallbackMessageList : Counted {
    List<Ptr<AdventureLevelCallbackMessage>> result;

    static void Describe(engine::Type<AdventureLevelCallbackMessageList>& type);
};

struct DailyStageListMessage : Command<DailyStageListMessage, CmdId::DailyStageList> {};

struct GetDailyStageCallbackMessage : Counted {
    int tryTime = 0;
    int useTryTime = 0;
    int receive = 0;
    int money = 0;
    int experience = 0;
    int propId = 0;
    // Ids only; the levels themselves are in `datas`. Compare them as 64-bit values.
    List<std::int64_t> passGameLevelId;
    List<Ptr<RemoteLevelInfo>> datas;

    // With `tryTime` 5 and `useTryTime` 2 this gives 3. Nothing holds it at 0: 3 tries with 4 used
    // give -1, so test for a result above 0 rather than for one other than 0.
    int GetRemainTimes() const { return tryTime - useTryTime; }
    static void Describe(engine::Type<GetDailyStageCallbackMessage>& type);
};

struct DailyStageOverListMessage : Command<DailyStageOverListMessage, CmdId::DailyStageOverList> {};

struct GetDailyStageOverCallbackMessage : Counted {
    List<std::int64_t> passGameLevelId;

    static void Describe(engine::Type<GetDailyStageOverCallbackMessage>& type);
};

struct DailyStageStartMessage : Command<DailyStageStartMessage, CmdId::DailyStageStart> {};

struct DailyStageStartCallbackMessage : Counted {
    int time = 0;

    static void Describe(engine::Type<DailyStageStartCallbackMessage>& type);
};

struct DailyStageCompleteMessage : Command<DailyStageCompleteMessage, CmdId::DailyStageComplete> {
    // Starts at 0, so the sender has to set the level before this goes out.
    std::int64_t gameLevelId = 0;

    static void Describe(engine::Type<DailyStageCompleteMessage>& type);
};

struct DailyStageCompleteCallbackMessage : Counted {
    List<std::int64_t> passGameLevelId;

    static void Describe(engine::Type<DailyStageCompleteCallbackMessage>& type);
};

struct DailyStageRewardMessage : Command<DailyStageRewardMessage, CmdId::DailyStageReward> {};

struct DailyStageRewardCallbackMessage : Counted {
    // The fields from `money` to `hp` have the same names and types as in
    // AdventureLevelCallbackMessage.
    int status = 0;
    int money = 0;
    int coin = 0;
    int addExp = 0;
    int exp = 0;
    int level = 0;
    int hp = 0;

    static void Describe(engine::Type<DailyStageRewardCallbackMessage>& type);
};

} // namespace Script
