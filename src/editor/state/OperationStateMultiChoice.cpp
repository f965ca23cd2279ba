/*
 * Turns a rectangle dragged out on the screen into a selection of several objects, and moves them
 * together when a later drag begins on one of them. The start of a drag decides between moving and
 * framing and keeps the choice in _drag, which the later phases obey. When a frame ends, the old
 * selection is replaced. A single catch is handed to the Select state, and an empty one returns
 * the editor to its empty state. What counts as selected is read from EditAction.
 */
#include "editor/state/OperationStateMultiChoice.h"

#include "core/application/GameApplication.h"
#include "core/events/CoreEvents.h"
#include "core/objects/ObjectHolder.h"
#include "core/ui/UiEvents.h"
#include "editor/handles/SelectionFrame.h"
#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "objects/model/EditObject.h"
#include "shell/game/events/ToolBarEvents.h"

namespace Script {
void OperationStateMultiChoice::Init(GameStateEdit& owner) {
    OperationStateBase::Init(owner);
    UiEvents().AddEventListener(UIAddedEvent::UIAdded, {this, &OperationStateMultiChoice::OnUiAdded});
}

// Elements of other kinds fail the cast and are ignored. A frame that is added later replaces the
// one held.
void OperationStateMultiChoice::OnUiAdded(const CoreEvent& event) {
    if (const auto frame = event.Cast<UIAddedEvent>().UiElement.As<SelectionFrame>()) _selectionFrame = frame;
}

void OperationStateMultiChoice::EnterState(const StateParams& stateParams) {
    // With other params no frame starts here, and the next drag opens one through BeginDrag.
    if (const auto* params = std::get_if<StateMutiChoiceParams>(&stateParams))
        _selectionFrame->StartMove(params->StartPoint);
}

void OperationStateMultiChoice::LeaveState() {
    _downObject = nullptr;
    _drager->Dispose();
    ClearSelection();
    UiEvents().DispatchEvent(MultipleSelectEvent(MultipleSelectEvent::MultiSelectLeave));
}

void OperationStateMultiChoice::ClearSelection() {
    EditAction::ClearSelect();
    // The member is emptied before the loop runs, and objects destroyed since they were marked are
    // skipped.
    for (const Ptr<EditObject>& object : std::exchange(_selectedObjects, {}))
        if (!object->IsDestroyed()) object->CancelSelect();
    _selectionFrame->StopMove();
    _drag = false;
}

void OperationStateMultiChoice::OnDown(Vec2 point) {
    _downObject = GetObjectAtScreenPoint(point);
    // A press on a selected object is forgotten, or the start of the drag would go over to Select
    // with that one object instead of moving the group.
    if (EditAction::GetSelectObjects().Contains(_downObject)) _downObject = nullptr;
}

void OperationStateMultiChoice::OnTap(Vec2 point) {
    _selectionFrame->StopMove();
    // Once the group has been taken up, _drag stays true after the finger lifts, so a tap on an
    // object then changes nothing. A tap on empty space still ends the selection.
    if (const Ptr<EditObject> object = GetObjectAtScreenPoint(point); !object)
        _gameStateEdit->SetEmpty();
    else if (!_drag)
        _gameStateEdit->EnterState(OperationStateDefine::Select, StateSelectParams{object});
}

void OperationStateMultiChoice::OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) {
    if (phase == GesturePhase::GesturePhaseStart) {
        if (_downObject)
            return _gameStateEdit->EnterState(OperationStateDefine::Select, StateSelectParams{_downObject});
        BeginDrag(startPoint);
    }
    if (_drag)
        _drager->Follow(phase, startPoint, currentPoint);
    else if (phase == GesturePhase::GesturePhaseEnd)
        FinishFrame(startPoint, currentPoint);
    else
        _selectionFrame->Move(currentPoint - startPoint);
}

void OperationStateMultiChoice::BeginDrag(Vec2 startPoint) {
    // If EditAction's selection has been emptied meanwhile, this is false even over a marked
    // object, and a new frame starts.
    _drag = EditAction::GetSelectObjects().Contains(GetObjectAtScreenPoint(startPoint));
    _drag ? _drager->SetTarget(EditAction::GetSelectObjects()) : _selectionFrame->StartMove(startPoint);
}

void OperationStateMultiChoice::FinishFrame(Vec2 startPoint, Vec2 endPoint) {
    // This has to precede SelectObject below, since it would clear the new selection as well.
    ClearSelection();
    const EditObjects caught =
        GameApplication::Current().GetObjectHolder()->GetObjectsInRangeByScreenPoint<EditObject>(startPoint,
                                                                                                 endPoint);
    if (caught.empty()) return _gameStateEdit->SetEmpty();
    if (caught.Count() == 1)
        return _gameStateEdit->EnterState(OperationStateDefine::Select, StateSelectParams{caught.front()});

    _selectedObjects = caught;
    // The selection and the marks are in place before the event goes out, so its listeners find
    // them complete.
    EditAction::SelectObject(caught);
    for (const Ptr<EditObject>& object : caught) object->Select();
    UiEvents().DispatchEvent(MultipleSelectEvent(MultipleSelectEvent::MultiSelectComplete));
}

} // namespace Script
