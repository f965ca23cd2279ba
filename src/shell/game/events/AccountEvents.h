/*
 * Defines the events that report changes to the account, level-ups, follows and shares, with the
 * small structs they carry. The names an event can be raised under are constants of its type, so
 * listeners and senders share one spelling, and the fields hold the details.
 */
#pragma once

#include "core/events/CoreEvent.h"

namespace Script {

// Events about the player's account. They travel on the canvas's event centre.

class ShareData;

enum class AttrType { Level, Exp };

/// The screen that is waiting for the level-up to be dismissed.
enum class LevelUpType { None, NewProcess, Checkpoint };

// Holds both levels, so a rise of more than one, say from 3 to 5, fits into a single event.
struct LevelUpData {
    LevelUpType Type = LevelUpType::None;
    int OldLevel = 0;
    int NewLevel = 0;
};

// The member ShareData has the same name as its class, which is why its type is written with the
// namespace in front.
struct ShareEventData {
    /// The occasion, as in the share table's `ShareType`.
    int Type = 0;
    /// The row that was rewarded, if any.
    Ptr<Script::ShareData> ShareData;
};

// Carries no data; the name alone tells the two occasions apart.
struct AccountEvent : CommonEvent {
    static constexpr std::string_view RegisterEvent = "account_register_event";
    static constexpr std::string_view BindEvent = "account_bind_event";

    using CommonEvent::CommonEvent;
};

struct AttrChangedEvent : CommonEvent {
    static constexpr std::string_view AttrEvent = "account_attr_changed_event";

    AttrChangedEvent(std::string_view name, AttrType attr, int oldValue, int curValue)
        : CommonEvent(name), attr(attr), oldValue(oldValue), curValue(curValue) {}
    // Uses the one name AttrEvent for both attributes, so a listener has to look at attr before it
    // reads the values as levels or as experience.
    AttrChangedEvent(AttrType attr, int oldValue, int curValue)
        : CommonEvent(AttrEvent), attr(attr), oldValue(oldValue), curValue(curValue) {}

    AttrType attr{};
    int oldValue = 0;
    int curValue = 0;
};

struct LevelUpEvent : CommonEvent {
    static constexpr std::string_view Show = "LevelUpEvent.Show";
    static constexpr std::string_view Hide = "LevelUpEvent.Hide";

    // Data is required for Hide as well as for Show; a default LevelUpData has Type None and both
    // levels 0.
    LevelUpEvent(std::string_view name, LevelUpData data) : CommonEvent(name), Data(data) {}

    LevelUpData Data{};
};

struct PlayerFollowEvent : CommonEvent {
    static constexpr std::string_view UpdatePlayerFollowState = "update_player_follow_state";

    // The name is fixed, so following and unfollowing arrive as the same event and only isFollow
    // tells them apart.
    explicit PlayerFollowEvent(bool isFollow) : CommonEvent(UpdatePlayerFollowState), isFollow(isFollow) {}

    bool isFollow = false;
};

struct ShareEvent : CommonEvent {
    static constexpr std::string_view ShowEvent = "ShareEvent.ShowEvent";
    static constexpr std::string_view HideEvent = "ShareEvent.HideEvent";
    static constexpr std::string_view RewardEvent = "ShareEvent.RewardEvent";

    ShareEvent(std::string_view name, ShareEventData data, std::string extraInfo)
        : CommonEvent(name), extraInfo(std::move(extraInfo)), Data(data) {}

    std::string extraInfo;
    ShareEventData Data{};
};

} // namespace Script
