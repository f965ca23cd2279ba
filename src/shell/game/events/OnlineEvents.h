/*
 * Defines the events for deleting, downloading and playing uploaded levels, for showing a level's
 * details, and for marking music as a favourite. Events for deleting, downloading and playing
 * derive from CoreEvent, the other two from CommonEvent, so a handler that expects a CommonEvent
 * does not fit them all. Each event carries the level, list item or id it is about.
 */
#pragma once

#include "core/events/CoreEvent.h"

namespace Script {

// Events about uploaded levels and music. They travel on the canvas's event centre.

class IRemoteLevelListItem;
class RemoteLevelInfo;
class RemoteLevelListItemBase;

/// Answers whether play may start.
using CheckPlayLevel = std::function<bool()>;

struct DeleteRemoteLevelEvent : CoreEvent {
    static constexpr std::string_view ShowDeleteRemoteLevel = "show_delete_remote_level";
    static constexpr std::string_view DeleteRemoteLevelSuccess = "delete_remote_level_success";
    static constexpr std::string_view ShowDeleteLocalRemoteLevel = "show_delete_local_remote_level";
    static constexpr std::string_view DeleteLocalRemoteLevelSuccess = "delete_local_remote_level_success";

    DeleteRemoteLevelEvent(std::string_view name, Ptr<Script::RemoteLevelInfo> remoteLevelInfo)
        : CoreEvent(name), RemoteLevelInfo(std::move(remoteLevelInfo)) {}
    // Takes the same two values in the other order and builds the same event; the differing types
    // let the compiler pick the right constructor.
    DeleteRemoteLevelEvent(Ptr<Script::RemoteLevelInfo> remoteLevelInfo, std::string_view name)
        : CoreEvent(name), RemoteLevelInfo(std::move(remoteLevelInfo)) {}
    // Without a name the event is ShowDeleteRemoteLevel, so this form must not be used to report a
    // finished deletion.
    explicit DeleteRemoteLevelEvent(Ptr<Script::RemoteLevelInfo> remoteLevelInfo)
        : CoreEvent(ShowDeleteRemoteLevel), RemoteLevelInfo(std::move(remoteLevelInfo)) {}

    Ptr<Script::RemoteLevelInfo> RemoteLevelInfo;
};

// Levels and music share this type, and the item is an IRemoteLevelListItem in both cases, so the
// name decides how to handle it.
struct DownLoadRemoteLevelEvent : CoreEvent {
    static constexpr std::string_view DownloadRemoteLevel = "download_remote_level";
    static constexpr std::string_view DownloadRemoteMusic = "down_load_remote_music";

    DownLoadRemoteLevelEvent(std::string_view name, Link<IRemoteLevelListItem> remoteLevelItem)
        : CoreEvent(name), RemoteLevelItem(std::move(remoteLevelItem)) {}

    Link<IRemoteLevelListItem> RemoteLevelItem;
};

struct PlayRemoteLevelEvent : CoreEvent {
    static constexpr std::string_view PlayRemoteLevel = "play_remote_level";
    static constexpr std::string_view PlayDailyLevel = "play_daily_level";
    static constexpr std::string_view RemoteLevelDownloaded = "remote_level_downloaded";

    PlayRemoteLevelEvent(std::string_view name, Link<IRemoteLevelListItem> remoteLevelItem)
        : CoreEvent(name), RemoteLevelItem(std::move(remoteLevelItem)) {}

    Link<IRemoteLevelListItem> RemoteLevelItem;
};

struct LevelInfoEvent : CommonEvent {
    static constexpr std::string_view InfoEvent = "LevelInfoEvent.InfoEvent";

    // An empty checkPlay is accepted and stored. Calling an empty std::function throws
    // std::bad_function_call, so a listener should test CheckPlay first if a sender may leave it
    // out.
    LevelInfoEvent(Ref<RemoteLevelListItemBase> item, CheckPlayLevel checkPlay)
        : CommonEvent(InfoEvent), Item(item), CheckPlay(std::move(checkPlay)) {}

    Ref<RemoteLevelListItemBase> Item;
    CheckPlayLevel CheckPlay;
};

struct MusicFavoriteEvent : CommonEvent {
    static constexpr std::string_view Favorite = "music_select_favorite";

    // Moving a 64-bit integer is a plain copy, so the sender's value stays as it was.
    MusicFavoriteEvent(std::int64_t resId, bool isFavorite)
        : CommonEvent(Favorite), resId(std::move(resId)), isFavorite(isFavorite) {}

    // Must stay 64 bits wide on its way through listeners; an int of 32 bits ends at
    // 2,147,483,647.
    std::int64_t resId = 0;
    bool isFavorite = false;
};

} // namespace Script
