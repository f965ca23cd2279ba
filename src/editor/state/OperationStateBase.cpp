/*
 * Gives the editor's operation states their shared input handling: wheel zoom, editor hot keys,
 * picking of the object under the pointer and filling in of quick strokes. A key press runs at
 * most one action, which works on the current selection or flips a display setting of the stage.
 * Picking and stroke filling both turn screen points into grid cells through the same helper, so
 * they agree on where a cell lies.
 */
#include "editor/state/OperationStateBase.h"

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "editor/state/EditAction.h"
#include "levels/stage/StageModule.h"
#include "levels/stage/ViewModule.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

Vec2 CellAt(Vec2 screenPoint) {
    return GameApplication::Current().AppStage()->GetRefGridPointAtScreenPoint(screenPoint);
}

} // namespace

void OperationStateBase::OnWheelScroll(float delta) {
    // Only a delta above 0 zooms out; any other, 0 included, zooms in.
    ViewModule& view = RequireModule<ViewModule>();
    delta > 0 ? view.ZoomOut() : view.ZoomIn();
}

void OperationStateBase::OnKeyDown(const KeyboardInfo& keyInfo) {
    if (keyInfo.GetIsModifier()) return;
    // The first match wins, so a key bound to two of these actions runs only the earlier one.
    if (HotKeyModule::IsEditorKeyByAction(HotKeyActionDefine::DeleteBlock, keyInfo.DownKey))
        OnKeyDelete();
    else if (HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::BlockOriginalPosition, keyInfo.DownKey))
        OnShowOriginalPosition();
    else if (HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::ScreenRefLine, keyInfo.DownKey))
        OnShowGrid();
    else if (HotKeyModule::IsEditorKeyByAction(HotKeyActionDefine::PropertyEdit, keyInfo.DownKey))
        OnKeyProperties();
}

void OperationStateBase::OnKeyProperties() {
    // A thing with a panel opens it through the tool bar; any other says that it has none.
    const auto& chosen = EditAction::GetSelectObjects();
    if (chosen.Count() == 1 && !chosen.front().As<IPanelEditableObject>())
        PromptText::ShowWithKey("editor_no_properties");
}

void OperationStateBase::OnKeyDelete() { EditAction::DeleteBlock(); }

void OperationStateBase::OnShowOriginalPosition() {
    StageModule& stage = RequireModule<StageModule>();
    stage.HandleVisible(!stage.GetHandleVisible(), true);
}

void OperationStateBase::OnShowGrid() {
    StageModule& stage = RequireModule<StageModule>();
    stage.GridVisible(!stage.GetGridVisible(), true);
}

Ptr<EditObject> OperationStateBase::GetObjectAtScreenPoint(Vec2 screenPoint) {
    // With no slot taken the result is null, and the minimum is never asked of an empty range.
    // Only the lowest layer counts: if its object cannot be edited, higher layers are not tried.
    const auto slots = GameApplication::Current().GetObjectHolder()->GetObjectAtRefGrid(CellAt(screenPoint));
    return slots.empty() ? nullptr
                         : std::ranges::min(slots, {}, &ObjectHolder::Slot::layer).object.As<EditObject>();
}

List<Vec2> OperationStateBase::PointsAlong(Vec2 from, Vec2 to) {
    const Vec2 cells = glm::abs(CellAt(to) - CellAt(from));
    // Cells 3 apart across and 1 apart down give 3 steps: points at 1/3 and 2/3 of the way, then
    // `to`. Within one cell the count is held at 1, the loop is skipped and only `to` is returned.
    // `from` is left out.
    const int steps = std::max(engine::ToInt(std::max(cells.x, cells.y)), 1);
    List<Vec2> points;
    for (int step = 1; step < steps; ++step)
        points.push_back(engine::Lerp(from, to, static_cast<float>(step) / steps));
    points.push_back(to);
    return points;
}

} // namespace Script
