/*
 * Changes how many rows of the palette are open and scrolls the entries within them. MoveMenu is
 * the one place that alters the layout, and the public methods work out a distance in rows for it.
 * The number of open rows is not stored but measured from the area's height each time.
 */
#include "editor/palette/PCSourceScrollRectHandle.h"

#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

namespace Script {
namespace {

constexpr int kMaxRows = 4;

// A row takes its cell and the gap after it, so whole rows are multiples of this.
float RowHeightOf(const engine::ScrollView& view) {
    const Ref<engine::GridLayout> grid = view.content->Owner()->GetComponent<engine::GridLayout>();
    return grid->cellSize.y + grid->spacing.y;
}

void Raise(engine::RectTransform& rectangle, float distance) {
    rectangle.SetAnchoredPosition(rectangle.AnchoredPosition() + Vec2(0, distance));
}

} // namespace

PCSourceScrollRectHandle::PCSourceScrollRectHandle(Ref<engine::ScrollView> scrollRect,
                                                   Ref<engine::RectTransform> title,
                                                   Ref<engine::RectTransform> down)
    : _scrollRect(scrollRect), _title(title), _down(down), _stepLenght(RowHeightOf(*scrollRect)) {}

int PCSourceScrollRectHandle::OpenRows() const {
    return engine::RoundToInt(_scrollRect->Rectangle().Size().y / _stepLenght);
}

// Height and anchored position change by the same distance, which keeps them equal, as CheckMenu
// needs. The two bars move apart or together to match.
void PCSourceScrollRectHandle::MoveMenu(float distance) {
    engine::RectTransform& area = _scrollRect->Rectangle();
    Raise(area, distance);
    area.SetSizeDelta(area.SizeDelta() + Vec2(0, distance));
    Raise(*_title, distance);
    Raise(*_down, -distance);
}

void PCSourceScrollRectHandle::OnDown() {
    if (OpenRows() <= 1) return;
    // Kept across the resize, so the list stays at the same relative place.
    const float position = _scrollRect->VerticalPosition();
    MoveMenu(-_stepLenght);
    _scrollRect->SetVerticalPosition(position);
}

void PCSourceScrollRectHandle::MoveStep(float offset) {
    // The division drops part rows: with rows of 100, a drag of 250 gives 2 and one of -90 gives
    // 0. With three rows open the limits are -2 and 1.
    const int rows = engine::Clamp(engine::RoundToInt(offset) / engine::ToInt(_stepLenght), 1 - OpenRows(),
                                   kMaxRows - OpenRows());
    MoveMenu(_stepLenght * rows);
    if (rows < 0) ScrollMove(-rows);
}

// Reads the current height from the anchored position. With rows of 100 and a height of 230, two
// rows count as open and the menu moves by -30.
void PCSourceScrollRectHandle::CheckMenu() {
    MoveMenu(_stepLenght * engine::Clamp(OpenRows(), 1, kMaxRows) -
             _scrollRect->Rectangle().AnchoredPosition().y);
}

void PCSourceScrollRectHandle::ScrollMove(int step) {
    const engine::RectTransform& content = *_scrollRect->content;
    const int perRow = std::max(engine::ToInt(content.Size().x / _stepLenght), 1);
    const auto shown = std::ranges::count_if(content.Owner()->ChildNodes(), &SceneObject::IsActiveSelf);
    // Rounds up, so a part row counts. With 23 entries, 6 to a row and 2 rows open, 2 rows are
    // hidden and one step scrolls by half the range.
    const auto hiddenRows = (shown + perRow - 1) / perRow - OpenRows();
    if (hiddenRows > 0)
        _scrollRect->SetVerticalPosition(
            engine::Clamp01(_scrollRect->VerticalPosition() + static_cast<float>(step) / hiddenRows));
}

} // namespace Script
