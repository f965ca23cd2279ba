/*
 * Lays out a row of pieces and a collider from the start point and length in the record, and lets
 * either end be dragged along that row. LayOut runs when the content arrives and again after each
 * MoveEnd, always working from the record.
 */
#include "objects/logic/platforms/EditablePlatform.h"

#include "objects/model/records/PlatformRecords.h"
#include "physics/settings/PlatformSettings.h"

namespace Script {

namespace {
constexpr int kStart = 0;
}

EditablePlatform::EditablePlatform(Ptr<EditablePlatformData> data) : BarEditable(data), _data(*data) {
    // LayOut makes a piece for each inner cell, so an absurd length has to be refused before then.
    RequireFit(_data.StartPoint, _data.Size());
}

void EditablePlatform::ContentUpdated() {
    Platform::ContentUpdated();
    LayOut();
}

void EditablePlatform::EnterEditState() {
    Platform::EnterEditState();
    // The start must come first, as kStart is its index.
    BindEnds({_content->Find("start"), _content->Find("end")});
}

void EditablePlatform::LayOut() {
    const float start = _data.StartPoint.x, length = static_cast<float>(_data.Length);
    const Ref<SceneObject> middle = _content->Find("mid");
    middle->SetActive(false);
    PieceCopies::Put(*_content->Find("start"), {start, 0});
    PieceCopies::Put(*_content->Find("end"), {start + length, 0});
    _segments.Clear();
    // With a start of -2 and a length of 4, the ends stand at -2 and 2, the copies at -1, 0 and 1,
    // and the collider is 5 wide around 0.
    for (int i = 1; i < _data.Length; ++i) _segments.Add(middle, {start + static_cast<float>(i), 0});

    _data.ColliderCenter.x = start + length / 2;
    _data.ColliderSize.x = length + 1;
    UpdateCollider();
}

std::optional<Vec2> EditablePlatform::Aim(int /*end*/, Vec2 point) const {
    // The finger may stray onto the row above.
    const int row = engine::RoundToInt(point.y);
    return row == 0 || row == 1 ? std::optional(Vec2(point.x, 0)) : std::nullopt;
}

// From a start of -2 and a length of 4, the start dragged to -3 or the end dragged to 3 both give
// 5.
int EditablePlatform::LengthWith(int end, float x) const {
    const int moved = engine::RoundToInt(x - _data.StartPoint.x);
    return end == kStart ? _data.Length - moved : moved;
}

bool EditablePlatform::CanMoveTo(int end, Vec2 point) const {
    const auto limits = GetConfigData<PhysicsEditablePlatformSettings>();
    const int length = LengthWith(end, point.x);
    return point.y == 0 && length >= limits->MinWidth && length <= limits->MaxWidth;
}

void EditablePlatform::MoveEnd(int end, Vec2 point) {
    // The length is worked out from the old start point; with the start moved first it would not
    // change, and the far end would shift.
    _data.Length = LengthWith(end, point.x);
    if (end == kStart) _data.StartPoint = point;
    LayOut();
}

} // namespace Script
