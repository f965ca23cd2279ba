/*
 * Defines the events about activity rewards, the progress of the daily stages, the player shop and
 * reward updates. The name an event is raised under tells listeners what happened, and its fields,
 * where it has any, hold the details.
 */
#pragma once

#include "core/events/CoreEvent.h"
#include "economy/MailRewardDataType.h"

namespace Script {

// Events about rewards and purchases. Unless they say otherwise, they travel on the canvas's event centre.

enum class ActivityType { None, Login, Mystical, Count };

// Message has only the common base type, so a reader must convert it to the class of the reply
// that belongs to Type before using it.
struct ActivityRewardData {
    ActivityType Type = ActivityType::None;
    /// The activity's reply.
    Ptr<Counted> Message;
};

/// Travels on the application.
struct ActivityRewardEvent : CommonEvent {
    static constexpr std::string_view ShowEvent = "ActivityRewardEvent.ShowEvent";
    static constexpr std::string_view HideEvent = "ActivityRewardEvent.HideEvent";
    static constexpr std::string_view RewardEvent = "ActivityRewardEvent.RewardEvent";

    ActivityRewardEvent(std::string_view name, ActivityRewardData data) : CommonEvent(name), Data(data) {}

    ActivityRewardData Data{};
};

/// The finished part of the day's stages, from 0 to 1.
struct DailyStageProgressEvent : CommonEvent {
    static constexpr std::string_view ProgressEvent = "DailyStage_ProgressEvent";

    // The value is stored unchecked, so the sender has to keep it in range: three of four stages
    // give 0.75.
    DailyStageProgressEvent(std::string_view name, float progress) : CommonEvent(name), progress(progress) {}

    float progress = 0;
};

// Carries no data, so a listener that needs to know what was bought must get it elsewhere.
struct PlayerShopEvent : CommonEvent {
    static constexpr std::string_view PlayerShopBuy = "player_shop_buy";
    static constexpr std::string_view PlayerShopDownloadComplete = "player_shop_download_complete";
    static constexpr std::string_view PlayerShopBuyOfficial = "player_shop_buy_official";
    static constexpr std::string_view PlayerShopHide = "player_shop_hide";

    using CommonEvent::CommonEvent;
};

struct RewardEvent : CommonEvent {
    static constexpr std::string_view RefreshEvent = "RewardEvent.RefreshEvent";

    // Leaves Num at 0 and Type at the enumerator whose value is zero, so here Type does not name a
    // reward that was given.
    RewardEvent() : CommonEvent(RefreshEvent) {}
    RewardEvent(MailRewardDataType type, int num) : CommonEvent(RefreshEvent), Type(type), Num(num) {}

    MailRewardDataType Type{};
    int Num = 0;
};

} // namespace Script
