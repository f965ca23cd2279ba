/*
 * Names the fields of the adventure and daily stage messages for the engine's type descriptions.
 * Each Describe links a text name to a member of its struct, and list members bring in further
 * described types, such as the levels inside a reply. Commands without fields have no Describe
 * here. Adding a member to a struct therefore takes two steps, its declaration and its entry here.
 */
#include "net/messages/StageMessages.h"

namespace Script {

void AdventureDataMessage::Describe(engine::Type<AdventureDataMessage>& type) {
    using T = AdventureDataMessage;
    // These four names come back in AdventureLevelCallbackMessage, so a change to one of them
    // probably concerns both descriptions.
    type.Field("gameLevelId", &T::gameLevelId)
        .Field("rareNum", &T::rareNum)
        .Field("commonNum", &T::commonNum)
        .Field("schedule", &T::schedule);
}

void AdventureLevelCallbackMessage::Describe(engine::Type<AdventureLevelCallbackMessage>& type) {
    using T = AdventureLevelCallbackMessage;
    // All of these members are ints, so the compiler can't tell a name that is paired with the
    // wrong one, such as `addExp` with `exp`.
    type.Field("gameLevelId", &T::gameLevelId)
        .Field("money", &T::money)
        .Field("coin", &T::coin)
        .Field("addExp", &T::addExp)
        .Field("exp", &T::exp)
        .Field("level", &T::level)
        .Field("hp", &T::hp)
        .Field("ahp", &T::ahp)
        .Field("rareNum", &T::rareNum)
        .Field("commonNum", &T::commonNum)
        .Field("schedule", &T::schedule);
}

void AdventureLevelCallbackMessageList::Describe(engine::Type<AdventureLevelCallbackMessageList>& type) {
    // The list sits under the name `result`, while the daily stages use `datas` for theirs.
    type.Field("result", &AdventureLevelCallbackMessageList::result);
}

void GetDailyStageCallbackMessage::Describe(engine::Type<GetDailyStageCallbackMessage>& type) {
    using T = GetDailyStageCallbackMessage;
    // The remaining tries have no entry, because GetRemainTimes works them out from `tryTime` and
    // `useTryTime`.
    type.Field("tryTime", &T::tryTime)
        .Field("useTryTime", &T::useTryTime)
        .Field("receive", &T::receive)
        .Field("money", &T::money)
        .Field("experience", &T::experience)
        .Field("propId", &T::propId)
        .Field("passGameLevelId", &T::passGameLevelId)
        .Field("datas", &T::datas);
}

void GetDailyStageOverCallbackMessage::Describe(engine::Type<GetDailyStageOverCallbackMessage>& type) {
    type.Field("passGameLevelId", &GetDailyStageOverCallbackMessage::passGameLevelId);
}

void DailyStageStartCallbackMessage::Describe(engine::Type<DailyStageStartCallbackMessage>& type) {
    type.Field("time", &DailyStageStartCallbackMessage::time);
}

void DailyStageCompleteMessage::Describe(engine::Type<DailyStageCompleteMessage>& type) {
    type.Field("gameLevelId", &DailyStageCompleteMessage::gameLevelId);
}

void DailyStageCompleteCallbackMessage::Describe(engine::Type<DailyStageCompleteCallbackMessage>& type) {
    // Shares the name `passGameLevelId` with the two list replies, and like them holds a list in
    // spite of the singular.
    type.Field("passGameLevelId", &DailyStageCompleteCallbackMessage::passGameLevelId);
}

void DailyStageRewardCallbackMessage::Describe(engine::Type<DailyStageRewardCallbackMessage>& type) {
    using T = DailyStageRewardCallbackMessage;
    type.Field("status", &T::status)
        .Field("money", &T::money)
        .Field("coin", &T::coin)
        .Field("addExp", &T::addExp)
        .Field("exp", &T::exp)
        .Field("level", &T::level)
        .Field("hp", &T::hp);
}

} // namespace Script
