/*
 * Registers the fields of the stamina, revive, advert, mail and activity messages with the
 * engine's type descriptions. Each Describe binds a string name to a member. The case of the names
 * is not uniform: most start with a small letter, while several mail answers use capitals, so a
 * name has to be copied exactly and not adapted to its neighbours.
 */
#include "net/messages/RewardMessages.h"

namespace Script {

void GetPowerCallbackMessage::Describe(engine::Type<GetPowerCallbackMessage>& type) {
    using T = GetPowerCallbackMessage;
    // Registers lastTime beside hp, whereas the answer to buying power below carries hp alone.
    type.Field("hp", &T::hp).Field("lastTime", &T::lastTime);
}

void GetBuyPowerCallbackMessage::Describe(engine::Type<GetBuyPowerCallbackMessage>& type) {
    type.Field("hp", &GetBuyPowerCallbackMessage::hp);
}

void GetReviveMessage::Describe(engine::Type<GetReviveMessage>& type) {
    type.Field("point", &GetReviveMessage::point);
}

void ReviveCallbackMessage::Describe(engine::Type<ReviveCallbackMessage>& type) {
    type.Field("point", &ReviveCallbackMessage::point);
}

void GetShareMessage::Describe(engine::Type<GetShareMessage>& type) {
    type.Field("id", &GetShareMessage::id);
}

void GetShareCallbackMessage::Describe(engine::Type<GetShareCallbackMessage>& type) {
    using T = GetShareCallbackMessage;
    // Has a count that AdsCallbackMessage lacks; the other three names are the same in both.
    type.Field("id", &T::id).Field("hp", &T::hp).Field("point", &T::point).Field("count", &T::count);
}

void AdsID::Describe(engine::Type<AdsID>& type) { type.Field("id", &AdsID::id); }

void AdsCallbackMessage::Describe(engine::Type<AdsCallbackMessage>& type) {
    using T = AdsCallbackMessage;
    type.Field("id", &T::id).Field("hp", &T::hp).Field("point", &T::point);
}

void MailRewardCallBackData::Describe(engine::Type<MailRewardCallBackData>& type) {
    using T = MailRewardCallBackData;
    // These names start with capitals, as the members do. Changing one to small letters changes
    // the registered name.
    type.Field("PropIdStrs", &T::PropIdStrs)
        .Field("ExpireTime", &T::ExpireTime)
        .Field("CreateTime", &T::CreateTime)
        .Field("Id", &T::Id)
        .Field("Message", &T::Message)
        .Field("Title", &T::Title)
        .Field("Status", &T::Status);
}

void MailListCallbackMessage::Describe(engine::Type<MailListCallbackMessage>& type) {
    using T = MailListCallbackMessage;
    // Mixed on purpose of matching the members: the paging names are capitalised and datas is not.
    type.Field("PageNo", &T::PageNo)
        .Field("PageSize", &T::PageSize)
        .Field("TotalNum", &T::TotalNum)
        .Field("datas", &T::datas);
}

void UseMailMessage::Describe(engine::Type<UseMailMessage>& type) {
    using T = UseMailMessage;
    // The request uses a small id, while its answer, UseMaiCallBackMessage, registers Id with a
    // capital.
    type.Field("id", &T::id).Field("oper", &T::oper);
}

void UseMaiCallBackMessage::Describe(engine::Type<UseMaiCallBackMessage>& type) {
    using T = UseMaiCallBackMessage;
    type.Field("Flat", &T::Flat).Field("Id", &T::Id);
}

void ActivityListMessage::Describe(engine::Type<ActivityListMessage>& type) {
    type.Field("list", &ActivityListMessage::list);
}

void LoginActivityDataCallbackMessage::Describe(engine::Type<LoginActivityDataCallbackMessage>& type) {
    using T = LoginActivityDataCallbackMessage;
    type.Field("maxDays", &T::maxDays)
        .Field("flat", &T::flat)
        .Field("days", &T::days)
        .Field("time", &T::time);
}

void LoginActivityReceiveCallbackMessage::Describe(engine::Type<LoginActivityReceiveCallbackMessage>& type) {
    using T = LoginActivityReceiveCallbackMessage;
    // The list is nested, one inner list of ints for each outer entry, unlike the flat list of ids
    // in ActivityListMessage.
    type.Field("flat", &T::flat).Field("list", &T::list);
}

void MysticalActivityDataCallbackMessage::Describe(engine::Type<MysticalActivityDataCallbackMessage>& type) {
    using T = MysticalActivityDataCallbackMessage;
    type.Field("flat", &T::flat).Field("time", &T::time);
}

void MysticalActivityReceiveCallbackMessage::Describe(
    engine::Type<MysticalActivityReceiveCallbackMessage>& type) {
    using T = MysticalActivityReceiveCallbackMessage;
    // Adds time to the two fields that the login activity's receive answer has, so the two answers
    // are not interchangeable.
    type.Field("flat", &T::flat).Field("list", &T::list).Field("time", &T::time);
}

} // namespace Script
