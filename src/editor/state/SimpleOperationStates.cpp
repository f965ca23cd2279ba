/*
 * Implements three small operation states. The resting state passes control to selection or
 * framing, and the eraser removes what lies along the finger's path. The third leads a grabbed bar
 * from cell to cell, and compares the object's record before and after to tell whether the level
 * has changed.
 */
#include "editor/state/SimpleOperationStates.h"

#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "objects/model/EditObject.h"
#include "objects/model/IBarEditObject.h"

namespace Script {

void OperationStateEmpty::OnDown(Vec2 point) {
    if (const Ptr<EditObject> object = GetObjectAtScreenPoint(point))
        _gameStateEdit->EnterState(OperationStateDefine::Select, StateSelectParams{object});
    else
        _isEmptyDown = true;
}

void OperationStateEmpty::OnDrag(GesturePhase /*phase*/, Vec2 startPoint, Vec2 /*currentPoint*/) {
    // A drag whose press did not land on empty space in this state is ignored.
    if (_isEmptyDown)
        _gameStateEdit->EnterState(OperationStateDefine::MultipleChoice, StateMutiChoiceParams{startPoint});
}

void OperationStateErase::OnTap(Vec2 point) { EditAction::RemoveObject(GetObjectAtScreenPoint(point)); }

void OperationStateErase::OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) {
    if (phase == GesturePhase::GesturePhaseStart) {
        // Without this, a new stroke would be joined to the end of the last one and erase what
        // lies between.
        _lastPoint = startPoint;
        OnTap(startPoint);
    }
    // Drag events can be far apart, so the points between them are erased too. If there is no last
    // point, the path begins and ends at the current one.
    for (const Vec2& point : PointsAlong(_lastPoint.value_or(currentPoint), currentPoint)) OnTap(point);
    _lastPoint = currentPoint;
}

void OperationStateEditObject::EnterState(const StateParams& stateParams) {
    _lastGrid.reset();
    UpdateParams(stateParams);
}

void OperationStateEditObject::UpdateParams(const StateParams& stateParams) {
    // Settles the previous object before it is replaced, and does nothing if there is none. The
    // params must hold StateEditObjectParams, or std::get throws.
    LeaveState();
    _editObject = std::get<StateEditObjectParams>(stateParams).CurrentObject;
    _recordBefore = Record();
}

void OperationStateEditObject::LeaveState() {
    if (_editObject && Record() != _recordBefore) EditAction::SetIsLevelModified(true);
    _editObject = nullptr;
}

std::string OperationStateEditObject::Record() const {
    const Ptr<CoreObject> object = _editObject.Cast<CoreObject>();
    // A destroyed object gives back its earlier record, so LeaveState sees no change.
    return object->IsDestroyed() ? _recordBefore : object->GetDataString();
}

void OperationStateEditObject::OnDrag(GesturePhase /*phase*/, Vec2 /*startPoint*/, Vec2 currentPoint) {
    const Stage& stage = *GameApplication::Current().AppStage();
    const Vec2 cell = stage.GetRefGridPointAtScreenPoint(currentPoint);
    // The cell is remembered even when it lies outside the edit area, and a repeated one moves
    // nothing. The first always counts as new, since _lastGrid is empty.
    if (std::exchange(_lastGrid, cell) != cell && stage.IsPointInStageEditArea(cell))
        _editObject->MoveToGrid(cell);
}

void OperationStateEditObject::OnUp(Vec2 point) {
    // The edit must end first, because LeaveState clears _editObject.
    _editObject->EditEnd(Vec2(GameApplication::Current().AppStage()->GetRefGridPointAtScreenPoint(point)));
    _gameStateEdit->SetEmpty();
}

} // namespace Script
