/*
 * Follows selection, removal and editor state, and dispatches the one object that the panels
 * should show, or null for none. All three paths end in Announce, which keeps the object so that
 * later events can be compared with it. Objects that no panel can edit are passed over on
 * selection.
 */
#include "objects/model/categories/PanelEditableBlockCategory.h"

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "shell/game/events/EditorEvents.h"

namespace Script {

PanelEditableBlockCategory::PanelEditableBlockCategory() {
    // One listener for every object: one in each of them would cost each text of a large level more than a
    // hundred bytes.
    _objectManager.ObjectSelectedEvent += {this, [this](bool isSelect, Ptr<EditObject> object) {
                                               if (object.As<IPanelEditableObject>())
                                                   OnSelected(isSelect, object);
                                           }};
    _objectManager.ObjectRemovedEvent += {this, &PanelEditableBlockCategory::OnObjectRemoved};
    GameStateEdit::AddEditEvent(OperationStateEvent::EnterState,
                                {this, &PanelEditableBlockCategory::OnOperationState});
}

// Removing some other object announces the current one again; only the removal of the current one
// clears it.
void PanelEditableBlockCategory::OnObjectRemoved(Ptr<EditObject> object) {
    Announce(object == _currentObject ? nullptr : _currentObject);
}

void PanelEditableBlockCategory::OnSelected(bool isSelect, Ptr<EditObject> object) {
    // Selecting a second object brings the count to 2 and so clears the panels, as does
    // deselecting the current object or being in a state other than Select.
    const bool none = GameStateEdit::CurrentState() != OperationStateDefine::Select ||
                      (isSelect ? EditAction::GetSelectObjects().Count() >= 2 : object == _currentObject);
    Announce(none ? nullptr : object);
}

void PanelEditableBlockCategory::OnOperationState(const CoreEvent& event) {
    if (event.Cast<OperationStateEvent>().State != OperationStateDefine::Select) Announce(nullptr);
}

void PanelEditableBlockCategory::Announce(Ptr<EditObject> object) {
    // Stored before the dispatch, so that the object kept here is already the new one when
    // listeners run.
    _currentObject = std::move(object);
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(EditObjectPanelEvent(
        EditObjectPanelEvent::PanelObjectSelected, _currentObject.As<IPanelEditableObject>()));
}

} // namespace Script
