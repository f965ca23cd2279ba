#pragma once

#include "core/events/CoreEvent.h"
#include "levels/LevelType.h"
#include "physics/SpeedLevel.h"

namespace Script {

// Events of a level that is being played. Unless they say otherwise, they travel on the canvas's event
// centre.

class LevelInfo;
class LevelPlayUploadTrick;

struct NewBestData {
    LevelType Type = LevelType::Local;
    bool IsLevelUp = false;
    int Power = 0;
    /// Both in whole percent.
    int CurrentProcess = 0;
    int OldProgress = 0;
    /// The server's reply to the result.
    Ptr<Counted> Message;
};

enum class UploadLevelTestType { ThroughAll, StartFromRevivePoint };

struct LevelNewBestEvent : CommonEvent {
    static constexpr std::string_view NewBestEvent = "LevelNewBestEvent.NewBestEvent";

    explicit LevelNewBestEvent(NewBestData data) : CommonEvent(NewBestEvent), Data(data) {}

    NewBestData Data{};
};

struct LevelReviveEvent : CommonEvent {
    static constexpr std::string_view ReviveEvent = "revive_event";

    LevelReviveEvent() : CommonEvent(ReviveEvent) {}
};

struct PlayLevelEvent : CommonEvent {
    static constexpr std::string_view ReplayLevel = "replay_play_level";
    static constexpr std::string_view QuitLevel = "quit_play_level";

    PlayLevelEvent(std::string_view name, Ptr<LevelInfo> playLevelInfo)
        : CommonEvent(name), PlayLevelInfo(std::move(playLevelInfo)) {}

    Ptr<LevelInfo> PlayLevelInfo;
};

/// A level was completed; `Data` is the server's reply.
struct ProcessCompleteEvent : CommonEvent {
    static constexpr std::string_view EventName = "ProcessCompleteEvent.EventName";

    ProcessCompleteEvent(bool isLevelUp, Ptr<Counted> data)
        : CommonEvent(EventName), IsLevelUp(isLevelUp), Data(std::move(data)) {}

    bool IsLevelUp = false;
    Ptr<Counted> Data;
};

/// Travels on the application.
struct SpeedChangeEvent : CommonEvent {
    static constexpr std::string_view SPEEDCHANGE = "speed_change";
    static constexpr std::string_view SPEEDLEVELCHANGE = "speed_level_change";

    SpeedChangeEvent(std::string_view name, SpeedLevel speedLevel)
        : CommonEvent(name), speedLevel(speedLevel) {}

    SpeedLevel speedLevel{};
};

struct UploadLevelTestEvent : CommonEvent {
    static constexpr std::string_view UploadLevelStart = "upload_level_start";

    using CommonEvent::CommonEvent;

    UploadLevelTestType TestType{};
    Ptr<LevelPlayUploadTrick> LevelTrick;
};

} // namespace Script
