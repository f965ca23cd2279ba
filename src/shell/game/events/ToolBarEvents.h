/*
 * Passes the tool bars' commands and status to whoever listens under the event's name. Two of them
 * drive the game's state machine: EditPlayEvent reaches GameState::OnEditorRun, and
 * FingerMoveStageEvent reaches GameState::OnMoveStage. The text of a name can differ from its
 * constant, so senders and listeners should both use the constant.
 */
#pragma once

#include "core/events/CoreEvent.h"

namespace Script {

// Events of the editor's tool bars. They travel on the canvas's event centre.

/// Starts or stops the test run.
struct EditPlayEvent : CoreEvent {
    static constexpr std::string_view EditPlay = "EditorRun";

    using CoreEvent::CoreEvent;

    // Set after construction. An event sent with the name alone therefore asks for a stop, since
    // OnEditorRun passes this flag straight to PlayEditLevel.
    bool IsRun = false;
};

struct EraseEvent : CommonEvent {
    static constexpr std::string_view Erase = "_erase";

    explicit EraseEvent(bool isErase) : CommonEvent(Erase), IsErase(isErase) {}

    bool IsErase = false;
};

struct FingerMoveStageEvent : CommonEvent {
    static constexpr std::string_view MoveStage = "move_stage";

    // True makes GameState enter MoveStage, and false sends it back to the state it came from.
    FingerMoveStageEvent(std::string_view name, bool isStarted) : CommonEvent(name), IsStarted(isStarted) {}

    bool IsStarted = false;
};

struct CopyPasteEvent : CommonEvent {
    static constexpr std::string_view CopyPaste = "copy_paste";

    using CommonEvent::CommonEvent;
};

struct MultipleSelectEvent : CoreEvent {
    static constexpr std::string_view EnterMultipleSelect = "enter_multiple_select";
    // The texts of this name and the next do not follow their constants: completing is
    // "multi_select" and leaving is "multi_cancel".
    static constexpr std::string_view MultiSelectComplete = "multi_select";
    static constexpr std::string_view MultiSelectLeave = "multi_cancel";

    using CoreEvent::CoreEvent;
};

struct MusicEditEvent : CommonEvent {
    static constexpr std::string_view StartEditMusic = "start_edit_music";
    static constexpr std::string_view ResetEditMusic = "reset_edit_music";
    static constexpr std::string_view ConfirmEditMusic = "confirm_edit_music";

    using CommonEvent::CommonEvent;
};

struct MusicEvent : CommonEvent {
    static constexpr std::string_view MusicPlayEvent = "music_event";

    explicit MusicEvent(bool isRunning) : CommonEvent(MusicPlayEvent), IsRunning(isRunning) {}

    bool IsRunning = false;
};

struct ShowScaleEvent : CoreEvent {
    static constexpr std::string_view ShowScale = "show_scale";

    // Takes finished text, so formatting is up to the sender; StageScaleEvent carries a number
    // instead.
    explicit ShowScaleEvent(std::string text) : CoreEvent(ShowScale), Text(std::move(text)) {}

    std::string Text;
};

struct StageScaleEvent : CommonEvent {
    static constexpr std::string_view StageScale = "stage_scale";

    explicit StageScaleEvent(int percent) : CommonEvent(StageScale), Percent(percent) {}

    int Percent = 0;
};

} // namespace Script
