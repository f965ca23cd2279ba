/*
 * Keeps one object selected and moves it with the finger. A press only records what lies under it,
 * and the tap or drag that follows acts on that record. A drag from empty space hands control to
 * the MultipleChoice state. Changes of selection go through SetSelectedObject, which keeps
 * EditAction's list, the field and the marks in step.
 */
#include "editor/state/OperationStateSelect.h"

#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "objects/model/EditObject.h"

namespace Script {

void OperationStateSelect::EnterState(const StateParams& stateParams) {
    _multiSelect = _canProcessTap = false;
    if (const auto* params = std::get_if<StateSelectParams>(&stateParams))
        SetSelectedObject(params->SelectedObject);
}

void OperationStateSelect::LeaveState() {
    _canDrag = false;
    _downObject = nullptr;
    _drager->Dispose();
    SetSelectedObject({});
}

void OperationStateSelect::SetSelectedObject(Ptr<EditObject> object) {
    // The list comes first, since those who hear of the change read it.
    object ? EditAction::SelectObject(object) : EditAction::ClearSelect();
    // The old object is unmarked before the new one is marked, so selecting the same object again
    // leaves it marked.
    const Ptr<EditObject> previous = std::exchange(_selectedObject, object);
    if (previous && !previous->IsDestroyed()) previous->CancelSelect();
    if (object) object->Select();
}

void OperationStateSelect::OnDown(Vec2 point) {
    _canProcessTap = true;
    _downObject = GetObjectAtScreenPoint(point);
    _multiSelect = !_downObject;
}

void OperationStateSelect::OnTap(Vec2 point) {
    // Each press allows one tap at most, and none while a drag is under way.
    if (!std::exchange(_canProcessTap, false) || _canDrag) return;
    const Ptr<EditObject> object = GetObjectAtScreenPoint(point);
    object ? SetSelectedObject(object == _selectedObject ? nullptr : object) : _gameStateEdit->SetEmpty();
}

void OperationStateSelect::OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) {
    if (phase == GesturePhase::GesturePhaseStart) {
        if (_multiSelect)
            return _gameStateEdit->EnterState(OperationStateDefine::MultipleChoice,
                                              StateMutiChoiceParams{startPoint});
        // If the press was the one that entered this state, _downObject is empty, and the drag
        // moves the object selected on entry.
        if (_downObject && !_downObject->IsDestroyed())
            SetSelectedObject(std::exchange(_downObject, nullptr));
        _drager->SetTarget({_selectedObject});
        _canDrag = true;
    }
    if (_canDrag) _drager->Follow(phase, startPoint, currentPoint);
    if (phase == GesturePhase::GesturePhaseEnd) _canDrag = false;
}

} // namespace Script
