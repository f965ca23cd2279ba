/*
 * Builds a rectangle out of nine pieces and lays a platform's box along its top. LayOut turns the
 * record's start point, Column and Row into pieces and collider, and both loading and MoveEnd
 * finish with it. The start point is the centre of the lower left cell, and Column and Row count
 * the steps from there to the last cell.
 */
#include "objects/logic/platforms/StretchableWall.h"

#include "objects/model/records/PlatformRecords.h"
#include "physics/settings/PlatformSettings.h"

namespace Script {

namespace {
/// The number of a corner has a bit for each of these.
constexpr int kRight = 1, kTop = 2;

/// 0 for the first of a side's cells, 2 for the last, and 1 between them.
int SliceOf(int index, int last) { return index == 0 ? 0 : (index == last ? 2 : 1); }
} // namespace

// The offset has to be taken here, because LayOut later overwrites ColliderCenter.y with a value
// that includes the wall's position.
StretchableWall::StretchableWall(Ptr<StretchableWallData> data)
    : BarEditable(data), _data(*data), _colliderOffset(data->ColliderCenter.y) {
    RequireFit(_data.StartPoint, Vec2(_data.Size()) - 1.0f);
}

Ref<SceneObject> StretchableWall::Piece(int column, int row) const {
    return _content->Find(fmt::format("sub_{}{}", column, row));
}

void StretchableWall::ContentUpdated() {
    Platform::ContentUpdated();
    LayOut();
}

void StretchableWall::EnterEditState() {
    Platform::EnterEditState();
    // The order matches the corner bits: 0 is lower left, 1 lower right, 2 upper left and 3 upper
    // right.
    BindEnds({Piece(0, 0), Piece(2, 0), Piece(0, 2), Piece(2, 2)});
}

void StretchableWall::LayOut() {
    _subBlocks.Clear();
    // Leaves slices 0, 2, 6 and 8 active, the corners. The active flag is what the loop below uses
    // to tell a corner from a pattern.
    for (int slice = 0; slice < 9; ++slice)
        Piece(slice % 3, slice / 3)->SetActive(slice % 3 != 1 && slice / 3 != 1);
    // Both bounds are inclusive: Column 3 and Row 2 make 4 by 3 cells. The box is then 4 wide,
    // with its centre 1.5 to the right of the start point.
    for (int row = 0; row <= _data.Row; ++row)
        for (int column = 0; column <= _data.Column; ++column) {
            const Ref<SceneObject> piece = Piece(SliceOf(column, _data.Column), SliceOf(row, _data.Row));
            const Vec2 point = _data.StartPoint + Vec2(column, row);
            // The corners are moved; the other pieces are patterns.
            if (piece->IsActiveSelf())
                PieceCopies::Put(*piece, point);
            else
                _subBlocks.Add(piece, point);
        }

    const Vec2 span(_data.Column, _data.Row);
    _data.ColliderSize.x = span.x + 1;
    _data.ColliderCenter.x = _data.StartPoint.x + span.x / 2;
    _data.ColliderCenter.y = _data.StartPoint.y + span.y + _colliderOffset;
    UpdateCollider();
}

Rect StretchableWall::SpanWith(int end, Vec2 point) const {
    // Only the edges that meet in the dragged corner move. Corner 1 sets the right and lower edges
    // and leaves the left and upper ones.
    Vec2 low = _data.StartPoint, high = low + Vec2(_data.Column, _data.Row);
    (end & kRight ? high : low).x = point.x;
    (end & kTop ? high : low).y = point.y;
    return Rect::FromMinMax(low, high);
}

bool StretchableWall::CanMoveTo(int end, Vec2 point) const {
    const auto limits = GetConfigData<PhysicsStretchableWallSettings>();
    const engine::Vec2i size = glm::round(SpanWith(end, point).Size());
    return size.x >= limits->MinWidth && size.x <= limits->MaxWidth && size.y >= limits->MinHeight &&
           size.y <= limits->MaxHeight;
}

void StretchableWall::MoveEnd(int end, Vec2 point) {
    // Worked out before the record is touched, since SpanWith reads the same three fields that are
    // written next.
    const Rect span = SpanWith(end, point);
    _data.StartPoint = span.Min();
    _data.Column = engine::RoundToInt(span.width);
    _data.Row = engine::RoundToInt(span.height);
    LayOut();
}

} // namespace Script
