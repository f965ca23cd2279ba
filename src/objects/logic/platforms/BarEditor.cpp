/*
 * Carries the drag of a shape's end from grip to release. A long press makes an end the current
 * one; MoveToGrid then puts each cell to the subclass through Aim and CanMoveTo and has MoveEnd
 * apply it, until EditEnd settles the result with the other objects. These steps share
 * _currentEnd, where -1 means that no end is held.
 */
#include "objects/logic/platforms/BarEditor.h"

#include "core/application/GameApplication.h"
#include "core/objects/Cells.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosPreLocate.h"
#include "editor/handles/EditTools.h"
#include "editor/state/EditAction.h"
#include "objects/model/EditObject.h"

namespace Script {

namespace {
template <class Tool>
Tool& ToolOf(const Ref<SceneObject>& end) {
    return *end->GetComponentInChildren<Tool>(engine::Among::All);
}
} // namespace

// The corner may be negative, so its absolute value is tested, on both axes against the column
// count. The area has its own cap besides the stage's sides.
void BarEditor::RequireFit(Vec2 corner, Vec2 cells) {
    constexpr float kMaxCells = 10'000;
    const Vec2 stage(CurrentStageConfig().MaxColumnCount, CurrentStageConfig().RowCount());
    const bool fits = cells.x >= 1 && cells.y >= 1 && cells.x * cells.y <= kMaxCells &&
                      glm::all(glm::lessThanEqual(cells, stage)) &&
                      glm::all(glm::lessThanEqual(glm::abs(corner), Vec2(stage.x)));
    if (!fits) engine::Fail("a shape of {} by {} cells does not fit the stage", cells.x, cells.y);
}

// An end's place in this list is the number that Aim, CanMoveTo and MoveEnd later receive, so the
// order matters to the subclass.
void BarEditor::BindEnds(List<Ref<SceneObject>> ends) {
    _ends = std::move(ends);
    for (int end = 0; end < _ends.Count(); ++end)
        ToolOf<EditLongPress>(_ends[end]).LongPressEvent += {this, [this, end] { Grab(end); }};
}

void BarEditor::SetEndsTouchable(bool touchable) const {
    for (const Ref<SceneObject>& end : _ends) ToolOf<EditLongPress>(end).SetEnabled(touchable);
}

void BarEditor::ShowGrips(bool visible) const {
    for (const Ref<SceneObject>& end : _ends) {
        ToolOf<EditMoveBarDrag>(end).SetVisible(visible);
        ToolOf<EditMoveBarDrag>(end).UpdateDirection(EditDirection::None);
    }
}

// The end is stored first because UpdateDirectionBar reads it. ShowGrips clears the arrows of
// every end, so the held end's arrows have to be set after it.
void BarEditor::Grab(int end) {
    _currentEnd = end;
    EnterEditEvent(this);
    ShowGrips(true);
    UpdateDirectionBar();
    if (ComesForward()) SetForward(true);
}

void BarEditor::SetForward(bool forward) {
    constexpr float kInFrontOfTheOthers = -1;
    const Ref<SceneObject> container = _object.GetContainer();
    // A second grab while the object is already in front must not store -1 as the resting depth,
    // or it would stay in front after release.
    if (forward && container->Position().z != kInFrontOfTheOthers) _restingDepth = container->Position().z;
    container->SetPosition({Vec2(container->Position()), forward ? kInFrontOfTheOthers : _restingDepth});
}

void BarEditor::UpdateDirectionBar() const {
    using enum EditDirection;
    const Vec2 here = _ends[_currentEnd]->LocalPosition();
    EditDirection free = None;
    // Tries one cell each way and shows an arrow only where the end could really go.
    for (const auto& [direction, step] :
         {std::pair(Left, Vec2(-1, 0)), {Up, {0, 1}}, {Right, {1, 0}}, {Down, {0, -1}}})
        if (CanMoveTo(_currentEnd, here + step)) free = free | direction;
    ToolOf<EditMoveBarDrag>(_ends[_currentEnd]).UpdateDirection(free);
}

void BarEditor::MoveToGrid(Vec2 cell) {
    if (_currentEnd < 0) return;
    // Brings the cell into the object's own frame, which the ends' positions use too.
    const auto point = Aim(_currentEnd, cell + Vec2(StageConfig::HalfGridSize) - Vec2(_object.GetPosition()));
    if (!point || !CanMoveTo(_currentEnd, *point)) return;
    MoveEnd(_currentEnd, *point);
    DrawLocation(ShapeCells());
    UpdateDirectionBar();
}

void BarEditor::EditEnd(Vec2 /*cell*/) {
    _currentEnd = -1;
    DrawLocation({});
    // Those go first, so that the cells they held fall to this object.
    auto covered =
        GameApplication::Current().ObjectHolder()->GetCoverObjects(ShapeCells(), _object.GetLayerIndex());
    // The object may itself hold some of these cells, and would otherwise be removed with what it
    // covers.
    covered.Remove(&_object);
    EditAction::RemoveObjects(covered);
    EditAction::UpdateLocation(&_object);
    if (ComesForward()) SetForward(false);
    EditAction::SetIsLevelModified(true);
}

List<Vec2> BarEditor::ShapeCells() const { return _object.GetData()->CellsAt(_object.GetData()->Size()); }

void BarEditor::DrawLocation(const List<Vec2>& cells) const {
    constexpr Color kTaken = Color::FromBytes(0xFF, 0x4D, 0x6D, 140),
                    kFree = Color::FromBytes(0x3F, 0x8C, 0xFF, 100);
    const GameApplication& application = GameApplication::Current();
    List<LocationRenderData> markers;
    for (const Vec2& cell : cells) {
        // The object's own cells don't count as taken. A taken cell doesn't stop the move; it
        // marks what letting go will remove.
        const bool taken =
            application.ObjectHolder()->HasObjectAtRefGrid(cell, _object.GetLayerIndex(), {&_object});
        markers.push_back({cell, taken ? kTaken : kFree});
    }
    application.AppStage()->GetGizmos<StageGizmosPreLocate>()->DrawLocation(markers);
}

} // namespace Script
