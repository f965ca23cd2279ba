/*
 * Asks for panels to be opened, closed or refreshed, with one event type per panel or concern.
 * Where a type covers several requests, the name tells them apart, so a handler must look at the
 * name as well as the type. Types that inherit their base's constructors leave the name to the
 * sender, who should pass a constant declared in the same type.
 */
#pragma once

#include "core/events/CoreEvent.h"
#include "screens/StartGamePanelButton.h"

namespace Script {

// Events that open, close and refresh panels. They travel on the canvas's event centre.

class CommonPanel;

struct PanelShowHideEvent : CommonEvent {
    static constexpr std::string_view ShowPanel = "show_panel";
    static constexpr std::string_view HidePanel = "hide_panel";

    // One type serves both requests: the name chooses between showing and hiding, and the panel is
    // the same kind of argument in either case.
    PanelShowHideEvent(std::string_view name, Ref<CommonPanel> targetPanel)
        : CommonEvent(name), TargetPanel(targetPanel) {}

    Ref<CommonPanel> TargetPanel;
};

struct StartGamePanelEvent : CoreEvent {
    static constexpr std::string_view StartGamePanelButtonClick = "start_game_panel_button_click";

    // The name is fixed, so listeners tell the buttons apart by ClickedButton alone.
    explicit StartGamePanelEvent(StartGamePanelButton clickedButton)
        : CoreEvent(StartGamePanelButtonClick), ClickedButton(clickedButton) {}

    StartGamePanelButton ClickedButton{};
};

struct AudioControllerPanelEvent : CoreEvent {
    static constexpr std::string_view OpenAudioControllerPanel = "open_audio_controller_panel";

    using CoreEvent::CoreEvent;
};

struct AudioRecorderPanelEvent : CoreEvent {
    static constexpr std::string_view OpenAudioRecorderPanel = "open_audio_recorder_panel";

    using CoreEvent::CoreEvent;
};

struct BackgroundSettingEvent : CoreEvent {
    static constexpr std::string_view OpenBackgroundSettingPanel = "open_background_setting_panel";

    using CoreEvent::CoreEvent;
};

struct LevelListPanelEvent : CommonEvent {
    static constexpr std::string_view CloseLevelListPanel = "close_level_list_panel";

    using CommonEvent::CommonEvent;
};

struct RemoteLevelListPanelEvent : CommonEvent {
    // Differs from the name in LevelListPanelEvent, so closing one list does not notify those who
    // listen for the other.
    static constexpr std::string_view CloseRemoteLevelListPanel = "close_remote_level_list_panel";

    using CommonEvent::CommonEvent;
};

struct ResourcePanelEvent : CoreEvent {
    static constexpr std::string_view OpenResourcePanel = "open_resource_panel";
    static constexpr std::string_view CloseResourcePanel = "close_resource_panel";

    using CoreEvent::CoreEvent;
};

struct PhotographEvent : CommonEvent {
    // Both names have the same text as those in CustomBlockEvent. A name alone therefore does not
    // tell the two types apart; the event's type does.
    static constexpr std::string_view OpenCamera = "open_camera";
    static constexpr std::string_view CloseCamera = "close_camera";

    using CommonEvent::CommonEvent;
};

// Adds no field that says which setting changed, so a listener has to read the settings it cares
// about again.
struct SettingEvent : CommonEvent {
    static constexpr std::string_view SettingChanged = "setting_changed";

    using CommonEvent::CommonEvent;
};

struct UploadLevelPanelEvent : CoreEvent {
    static constexpr std::string_view OpenUploadLevelPanel = "open_upload_level_panel";

    UploadLevelPanelEvent(std::string_view name, std::string levelId)
        : CoreEvent(name), LevelId(std::move(levelId)) {}

    std::string LevelId;
};

/// Tells whether an announcement is unread.
struct UpdateAnnoucementEvent : CommonEvent {
    static constexpr std::string_view UPDATEANNOUMENT = "update_annoument_event";

    // The flag comes before the name, the reverse of PanelShowHideEvent and UploadLevelPanelEvent.
    UpdateAnnoucementEvent(bool isShow, std::string_view name) : CommonEvent(name), isShow(isShow) {}

    bool isShow = false;
};

} // namespace Script
