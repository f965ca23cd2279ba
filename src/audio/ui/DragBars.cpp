/*
 * Slides a handle along a track with the pointer and shows its place as a time. A press notes
 * where the handle was gripped, each drag step passes through ProcessDrag, which can hold it off
 * the other handle, and SetPosition then clamps it to the range.
 */
#include "audio/ui/DragBars.h"

#include "core/utils/TimeUtil.h"
#include "engine/ui/RectTransform.h"

namespace Script {

void DragBarBase::Describe(engine::Type<DragBarBase>& type) {
    type.Field("TimeText", &DragBarBase::TimeText).Field("DragBar", &DragBarBase::DragBar);
}

float DragBarBase::GetPosition() const { return Rectangle().AnchoredPosition().x; }

void DragBarBase::SetPosition(float x) {
    Rectangle().SetAnchoredPosition(
        {engine::Clamp(x, MinPosition, MaxPosition), Rectangle().AnchoredPosition().y});
    // Read after the move, since GetTime works from the position. With a range of 15 to 215 and 10
    // units per second, an x of 300 becomes 215 and shows 20 seconds.
    TimeText->SetText(TimeUtil::GetMinuteTimeFormat(engine::ToInt(GetTime())));
}

float DragBarBase::PointerX(const engine::PointerEvent& event) const {
    return engine::RectTransform::Of(*Owner()->Parent())->ScreenToLocal(event.position).x;
}

void DragBarBase::OnPointerDown(engine::PointerEvent& event) {
    // Keeps the grip: a handle at 100 pressed at 103 gives -3, so it does not jump to the pointer.
    _offset = GetPosition() - PointerX(event);
    _isDown = true;
}

void DragBarBase::OnDrag(engine::PointerEvent& event) {
    // The start is announced with the first movement, so a mere press raises no event.
    if (std::exchange(_isDown, false)) DragStartEvent();
    SetPosition(ProcessDrag(_offset + PointerX(event)));
    ProcessDragEvent();
}

} // namespace Script
