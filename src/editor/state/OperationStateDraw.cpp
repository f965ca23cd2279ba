/*
 * Turns pointer gestures into drawing new objects or moving old ones. The parameters choose a
 * drawing tool; a press then decides what the stroke does, and the tap or drag that follows acts
 * on that decision. A new object that is carried but not yet placed belongs to the stroke, and is
 * removed if the stroke is abandoned.
 */
#include "editor/state/OperationStateDraw.h"

#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "editor/handles/MultipleDraw.h"
#include "editor/handles/SingleDraw.h"
#include "editor/state/GameStateEdit.h"

namespace Script {

void OperationStateDraw::UpdateParams(const StateParams& stateParams) {
    // The old tool has to clear up its unplaced object before another takes its place.
    AbandonStroke();
    if (const auto* params = std::get_if<StateDrawParams>(&stateParams))
        CreateDraw(*params);
    else
        _gameStateEdit->SetEmpty();
}

void OperationStateDraw::CreateDraw(const StateDrawParams& params) {
    _drawMode = params.DrawMode;
    // The pointer form of any_cast gives null for an empty or different value, so a custom draw
    // without a skin gets nullopt.
    const auto* skin = std::any_cast<CustomSkinDrawParams>(&params.CustomParams);
    switch (params.DrawMode) {
    case BlockDrawMode::Single: _draw = Make<SingleDraw>(params.SrcId); break;
    case BlockDrawMode::CustomDraw:
        _draw = Make<CustomSingleDraw>(params.SrcId, skin ? std::optional(*skin) : std::nullopt);
        break;
    case BlockDrawMode::Multiple: _draw = Make<MultipleDraw>(params.DataList); break;
    case BlockDrawMode::Group: _draw = Make<GroupDraw>(params.DataList); break;
    }
}

void OperationStateDraw::LeaveState() {
    AbandonStroke();
    _draw = nullptr;
}

void OperationStateDraw::AbandonStroke() {
    // Only a new object still being carried is taken back; painted objects and old ones stay. The
    // stroke is reset in the same step, so a second call removes nothing.
    if (std::exchange(_stroke, Stroke::Nothing) == Stroke::CarryingNew) _draw->RemoveLocated();
    if (_draw) _draw->Dispose();
    _dragger->Dispose();
}

void OperationStateDraw::OnDown(Vec2 point) {
    AbandonStroke();
    const Stage& stage = *GameApplication::Current().AppStage();
    _dragAvailable = stage.IsPointInStageEditArea(stage.GetRefGridPointAtScreenPoint(point));
    _lastPoint = point;
    // An object under the pointer takes precedence over drawing, so a press on it never creates
    // another there.
    if (const Ptr<EditObject> object = GetObjectAtScreenPoint(point)) {
        _stroke = Stroke::CarryingOld;
        _dragger->SetTarget({object});
    } else if (_dragAvailable && _draw->IsAreaInRange(point)) {
        DownToCreate(point);
    }
}

void OperationStateDraw::DownToCreate(Vec2 point) {
    // On failure the stroke stays at Nothing, as OnDown left it, and the following tap or drag
    // does nothing.
    if (!_draw->Create(point)) return;
    // A tool that can locate at once places its first object on the press and paints on; any other
    // lifts its object, to be placed by a tap or at the end of a drag.
    _stroke = _draw->CanLocateImmediately() ? Stroke::Painting : Stroke::CarryingNew;
    if (_stroke == Stroke::CarryingNew) return _draw->Lift();
    _draw->Locate(point);
    DispatchEvent();
}

void OperationStateDraw::OnTap(Vec2 point) {
    // A tap on a placed object leaves it as it is, and places nothing over it.
    if (_stroke == Stroke::CarryingOld) return _draw->TappedAnObject();
    if (_stroke != Stroke::CarryingNew) return;
    // From here the object no longer counts as carried, so a later AbandonStroke leaves it in
    // place.
    _stroke = Stroke::Nothing;
    _draw->Locate(point);
    DispatchEvent();
}

void OperationStateDraw::OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) {
    // A press outside the edit area disables the whole drag, even if the pointer later moves
    // inside.
    if (!_dragAvailable) return;
    if (_stroke == Stroke::CarryingNew) {
        CarryNew(phase, startPoint, currentPoint);
    } else if (_stroke == Stroke::CarryingOld) {
        _dragger->Follow(phase, startPoint, currentPoint);
    } else if (_stroke == Stroke::Painting && currentPoint != _lastPoint) {
        // The exchange hands over the previous point while storing the new one, so moves from A to
        // B to C fill A to B, then B to C.
        for (const Vec2& point : PointsAlong(std::exchange(_lastPoint, currentPoint), currentPoint))
            _draw->DragDraw(point);
    }
}

void OperationStateDraw::CarryNew(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) {
    if (phase == GesturePhase::GesturePhaseStart) _draw->StartDrag(startPoint);
    _draw->Drag(currentPoint);
    if (phase != GesturePhase::GesturePhaseEnd) return;

    const Stage& stage = *GameApplication::Current().AppStage();
    // This has to precede AbandonStroke below, which would otherwise remove the object just
    // placed.
    _stroke = Stroke::Nothing;
    // The release point is tested afresh, because the press was only checked where it began.
    if (_draw->IsAreaInRange(currentPoint) &&
        stage.IsPointInStageEditArea(stage.GetRefGridPointAtScreenPoint(currentPoint))) {
        _draw->EndDrag(currentPoint);
        DispatchEvent();
    } else {
        _draw->LetGoOutOfRange();
    }
    AbandonStroke();
}

} // namespace Script
