/*
 * Declares the messages for stamina, revive points, shares, adverts, mail and activities. The
 * requests that need no argument are empty types whose only content is the command id, and the
 * others carry an id, a point count or an operation. The two timed activities follow one pattern:
 * a data request asks for the state and a receive request claims the reward, each with its own
 * answer type.
 */
#pragma once

#include "net/protocol/RequestMessage.h"

namespace Script {

// Stamina (`hp`), revive points, mail and activities. A `flat` tells success.

struct GetPowerMessage : Command<GetPowerMessage, CmdId::GetPowerMessage> {
    // Of the requests declared here, this one alone overrides the inherited setting, so the
    // general handling of net events that depends on it can treat the stamina query apart from the
    // rest.
    bool IsHandleNetEvent() const override { return false; }
};

struct GetPowerCallbackMessage : Counted {
    int hp = 0;
    int lastTime = 0;

    static void Describe(engine::Type<GetPowerCallbackMessage>& type);
};

struct GetBuyPowerMessage : Command<GetBuyPowerMessage, CmdId::GetBuyPowerMessage> {};

struct GetBuyPowerCallbackMessage : Counted {
    int hp = 0;

    static void Describe(engine::Type<GetBuyPowerCallbackMessage>& type);
};

struct GetReviveMessage : Command<GetReviveMessage, CmdId::ReviveMessage> {
    // Starts at zero and there is no constructor to demand a value, so the sender sets it before
    // sending.
    int point = 0;

    static void Describe(engine::Type<GetReviveMessage>& type);
};

struct ReviveCallbackMessage : Counted {
    int point = 0;

    static void Describe(engine::Type<ReviveCallbackMessage>& type);
};

struct GetShareMessage : Command<GetShareMessage, CmdId::ShareMessage> {
    int id = 0;

    static void Describe(engine::Type<GetShareMessage>& type);
};

struct GetShareCallbackMessage : Counted {
    int id = 0;
    int hp = 0;
    int point = 0;
    int count = 0;

    static void Describe(engine::Type<GetShareCallbackMessage>& type);
};

struct AdsID : Command<AdsID, CmdId::Ads> {
    int id = 0;

    static void Describe(engine::Type<AdsID>& type);
};

struct AdsCallbackMessage : Counted {
    int id = 0;
    int hp = 0;
    int point = 0;

    static void Describe(engine::Type<AdsCallbackMessage>& type);
};

/// One mail; `PropIdStrs` names the attached rewards.
struct MailRewardCallBackData : Counted {
    NullableString PropIdStrs;
    std::int64_t ExpireTime = 0;
    std::int64_t CreateTime = 0;
    // An int here, while UseMailMessage takes a 64-bit id. Passing a listed mail's Id on to that
    // request widens it without loss.
    int Id = 0;
    NullableString Message;
    NullableString Title;
    int Status = 0;

    static void Describe(engine::Type<MailRewardCallBackData>& type);
};

struct MailListMessage : Command<MailListMessage, CmdId::MailList> {};

struct MailListCallbackMessage : Counted {
    // MailListMessage has no paging fields, so these values are for reading and cannot be chosen
    // through the request.
    int PageNo = 0;
    int PageSize = 0;
    int TotalNum = 0;
    List<Ptr<MailRewardCallBackData>> datas;

    static void Describe(engine::Type<MailListCallbackMessage>& type);
};

/// `oper` is 0 to read the mail, 1 to take its reward and 2 to delete it.
struct UseMailMessage : Command<UseMailMessage, CmdId::UseMail> {
    std::int64_t id = 0;
    int oper = 0;

    // The operation is stored without a range check, so the caller keeps it within 0 to 2. For
    // instance, UseMailMessage(7, 1) takes the reward of mail 7, and UseMailMessage(7, 2) deletes
    // that mail.
    UseMailMessage(std::int64_t id, int oper) : id(id), oper(oper) {}
    static void Describe(engine::Type<UseMailMessage>& type);
};

struct UseMaiCallBackMessage : Counted {
    // Starts as false, so an answer in which the field was never set reads as a failure.
    bool Flat = false;
    std::int64_t Id = 0;

    static void Describe(engine::Type<UseMaiCallBackMessage>& type);
};

struct GetActivityListMessage : Command<GetActivityListMessage, CmdId::ActivityList> {};

/// The ids of the open activities.
struct ActivityListMessage : Counted {
    // Holds bare ids; the state of an activity comes from separate requests such as
    // LoginActivityDataMessage.
    List<int> list;

    static void Describe(engine::Type<ActivityListMessage>& type);
};

struct LoginActivityDataMessage : Command<LoginActivityDataMessage, CmdId::LoginActivityData> {};

struct LoginActivityDataCallbackMessage : Counted {
    int maxDays = 0;
    bool flat = false;
    int days = 0;
    int time = 0;

    static void Describe(engine::Type<LoginActivityDataCallbackMessage>& type);
};

struct LoginActivityReceiveMessage : Command<LoginActivityReceiveMessage, CmdId::LoginActivityReceive> {};

struct LoginActivityReceiveCallbackMessage : Counted {
    bool flat = false;
    // Each inner list is one entry made of ints, and nothing in the type fixes its length, so a
    // reader checks the count before indexing.
    List<List<int>> list;

    static void Describe(engine::Type<LoginActivityReceiveCallbackMessage>& type);
};

struct MysticalActivityDataMessage : Command<MysticalActivityDataMessage, CmdId::MysticalActivityData> {};

struct MysticalActivityDataCallbackMessage : Counted {
    bool flat = false;
    int time = 0;

    static void Describe(engine::Type<MysticalActivityDataCallbackMessage>& type);
};

struct MysticalActivityReceiveMessage
    : Command<MysticalActivityReceiveMessage, CmdId::MysticalActivityReceive> {};

// Like LoginActivityReceiveCallbackMessage but with a time of its own, as the data answer for this
// activity has too.
struct MysticalActivityReceiveCallbackMessage : Counted {
    bool flat = false;
    List<List<int>> list;
    int time = 0;

    static void Describe(engine::Type<MysticalActivityReceiveCallbackMessage>& type);
};

} // namespace Script
