/*
 * Defines the events by which the level editor announces tool states, selections, new objects, and
 * the start and end of edits. Two event centres are in use, so a listener hears an event only if
 * it was added to the centre on which that event travels. Several types have more than one name
 * for the same payload, and there the name has to be checked before the field is used.
 */
#pragma once

#include "core/events/CoreEvent.h"
#include "editor/BlockDrawMode.h"
#include "editor/OperationStateDefine.h"

namespace ZemCore {
// Script uses this class below without a qualifier, so an included header must make the names of
// ZemCore visible there.
class CoreObject;
}

namespace Script {

// Events of the level editor. Unless they say otherwise, they travel on the canvas's event centre.

class IEditable;
// These classes are only declared, which keeps their headers out of whatever includes this one;
// code that reaches into such an object must include its definition.
class IPanelEditableData;
class IPanelEditableObject;
class TextBlockData;

/// Travels on the editor's own centre.
struct OperationStateEvent : CommonEvent {
    static constexpr std::string_view EnterState = "enter_state";

    OperationStateEvent(std::string_view name, OperationStateDefine state)
        : CommonEvent(name), State(state) {}

    OperationStateDefine State{};
};

/// Travels on the editor's own centre.
struct BlockSelectEvent : CommonEvent {
    static constexpr std::string_view BLOCK_SELECT = "block_select";

    // Selecting and deselecting arrive under the same name, so a listener must read IsSelected and
    // not take the event itself as a selection.
    explicit BlockSelectEvent(bool isSelected) : CommonEvent(BLOCK_SELECT), IsSelected(isSelected) {}

    bool IsSelected = false;
};

/// Travels on the editor's own centre.
struct NewObjectDrawEvent : CommonEvent {
    static constexpr std::string_view NewObjectLocated = "new_object_located";

    NewObjectDrawEvent(std::string_view name, BlockDrawMode drawMode, Link<IEditable> drawObject)
        : CommonEvent(name), DrawMode(drawMode), DrawObject(std::move(drawObject)) {}

    BlockDrawMode DrawMode{};
    Link<IEditable> DrawObject;
};

struct EditObjectEvent : CommonEvent {
    static constexpr std::string_view EditObject = "edit_object";
    static constexpr std::string_view EditObjectEnd = "edit_object_end";

    EditObjectEvent(std::string_view name, Ptr<CoreObject> currentObject)
        : CommonEvent(name), CurrentObject(std::move(currentObject)) {}

    Ptr<CoreObject> CurrentObject;
};

// Carries the interface of an object that a panel can edit, not a CoreObject as EditObjectEvent
// does.
struct EditObjectPanelEvent : CommonEvent {
    static constexpr std::string_view PanelObjectSelected = "panel_edit_object_selected";

    EditObjectPanelEvent(std::string_view name, Link<IPanelEditableObject> panelObject)
        : CommonEvent(name), PanelObject(std::move(panelObject)) {}

    Link<IPanelEditableObject> PanelObject;
};

// Both names carry the same type of data, so only the name tells the start of an edit from its
// completion.
struct BossEditEvent : CommonEvent {
    static constexpr std::string_view BossEdit = "boss_edit";
    static constexpr std::string_view BossEditComplete = "boss_edit_complete";

    BossEditEvent(std::string_view name, Ptr<IPanelEditableData> data)
        : CommonEvent(name), Data(std::move(data)) {}

    Ptr<IPanelEditableData> Data;
};

// Names the concrete TextBlockData, where BossEditEvent has an interface, so a listener can use
// the block's own members without a conversion.
struct TextBlockEditEvent : CommonEvent {
    static constexpr std::string_view TextBlockEdit = "text_block_edit";
    static constexpr std::string_view TextBlockEditComplete = "text_block_edit_complete";

    TextBlockEditEvent(std::string_view name, Ptr<TextBlockData> data)
        : CommonEvent(name), Data(std::move(data)) {}

    Ptr<TextBlockData> Data;
};

struct LevelEditEvent : CommonEvent {
    static constexpr std::string_view Return = "level_return";
    static constexpr std::string_view Leave = "level_leave";

    using CommonEvent::CommonEvent;
};

struct QuitEditEvent : CommonEvent {
    static constexpr std::string_view QuitLevel = "quit_level";
    static constexpr std::string_view ConfirmQuitEditLevel = "confirm_quit_edit_level";

    // The action is stored here and not run. Whoever handles the event decides whether and when to
    // call it, for instance after the player has agreed.
    QuitEditEvent(std::string_view name, Action<> quitAction)
        : CommonEvent(name), QuitAction(std::move(quitAction)) {}

    Action<> QuitAction;
};

} // namespace Script
