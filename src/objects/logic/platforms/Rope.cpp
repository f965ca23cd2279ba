/*
 * Draws a rope as a row of segment copies between two points, and limits where its ends can go.
 * CreateSegmentLine places the "start" and "end" children and replaces the copies, both on loading
 * and after an end has moved. Play generates the physics line from the same two children, so it
 * follows the drawn rope.
 */
#include "objects/logic/platforms/Rope.h"

#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/utils/RenderUtil.h"
#include "engine/render/Renderer.h"
#include "objects/model/records/PlatformRecords.h"
#include "physics/settings/PlatformSettings.h"

namespace Script {

namespace {
constexpr int kStart = 0;
constexpr float kSegmentGap = 0.06f;
} // namespace

void RopeLine::EnterPlayState() {
    _item->Generate(_content->Find("start"), _content->Find("end"), true);
    _item->SetEnabled(true);
}

Rope::Rope(Ptr<RopeData> data) : BarEditable(data), _data(*data) {
    RequireFit(_data.StartPoint, _data.Size());
}

void Rope::ContentUpdated() {
    CreateSegmentLine();
    AddItem();
    CollidableObject::ContentUpdated();
}

void Rope::EnterEditState() {
    BindEnds({_content->Find("start"), _content->Find("end")});
    _item->SetEnabled(false);
}

void Rope::CreateSegmentLine() {
    PieceCopies::Put(*_content->Find("start"), _data.StartPoint);
    PieceCopies::Put(*_content->Find("end"), _data.EndPoint);
    _segments.Clear();

    const Ref<SceneObject> pattern = _content->Find("rope_segment");
    pattern->SetActive(false);
    // The gap also keeps the pitch above zero for a segment without width; with a pitch of zero
    // the loop below would not end.
    const float pitch = pattern->GetComponent<engine::Renderer>()->WorldBounds().Size().x + kSegmentGap;
    const Vec2 along = _data.EndPoint - _data.StartPoint;
    const float length = glm::length(along);
    // With a pitch of 0.5 and a length of 1.2, pieces stand at 0, 0.5 and 1.0.
    for (float covered = 0; covered <= length; covered += pitch)
        _segments.Add(pattern, _data.StartPoint + engine::Normalized(along) * covered)
            ->SetLocalEuler({0, 0, std::atan2(along.y, along.x) * engine::kRadToDeg});
}

bool Rope::CanMoveTo(int end, Vec2 point) const {
    const auto limits = GetConfigData<PhysicsRopeSettings>();
    // Measured from the end that stays put and rounded to whole units: 4.4 across and 1.6 up count
    // as 4 by 2.
    const engine::Vec2i span =
        glm::round(glm::abs(point - (end == kStart ? _data.EndPoint : _data.StartPoint)));
    // The span is absolute and cannot tell left from right, so ends that have passed each other
    // are caught here.
    const bool crossed = end == kStart ? point.x > _data.EndPoint.x : point.x < _data.StartPoint.x;
    // The slope uses the rounded span: 2 up over 4 across is 0.5, within a limit of 30 degrees,
    // whose tangent is about 0.58.
    return !crossed && span.x >= limits->MinWidth && span.x <= limits->MaxWidth &&
           span.y <= limits->MaxHeight &&
           static_cast<float>(span.y) / static_cast<float>(span.x) <=
               std::tan(limits->Angle * engine::kDegToRad);
}

void Rope::MoveEnd(int end, Vec2 point) {
    (end == kStart ? _data.StartPoint : _data.EndPoint) = point;
    CreateSegmentLine();
}

} // namespace Script
