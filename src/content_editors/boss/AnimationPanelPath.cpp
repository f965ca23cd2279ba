/*
 * Lays out a boss's motion as a chain of handles joined by lines, and ties each handle to the
 * inspector fields. A press in the edit area adds a point, restarts a drawn route or picks what
 * lies under it; the drags that follow move the picked handle or lengthen the route. Every handle
 * but the last owns a line and a timeline block, and adding or removing a point keeps that true.
 * Handles and lines are placed in world space, while stored routes and typed coordinates are
 * relative to the boss.
 */
#include "content_editors/boss/AnimationPanel.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/text/Unicode.h"
#include "levels/files/LevelLimits.h"
#include "objects/logic/boss/BossBlock.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

constexpr float kLineWidth = 0.7f, kHandleRadius = 0.7f;
constexpr float kFarthest = 99.99f, kLargestAngle = 65535;
constexpr Color kLineColor{0.65f, 0.51f, 1, 0.6f}, kChosenLineColor{1, 0.76f, 0.28f, 0.9f};

// Projects the point onto each segment and measures how far off it lies. For a segment from (0, 0)
// to (4, 0) and the point (1, 0.3), the share is 4 / 16 = 0.25 and the distance 0.3, within the
// 0.35 of half a line width. Two nodes at one place give 0 / 0, which fails both comparisons, so
// that segment is skipped.
bool Touches(const engine::LineRenderer& line, Vec2 point) {
    const List<Vec3>& nodes = line.Points();
    for (int i = 1; i < nodes.Count(); ++i) {
        const Vec2 from = nodes[i - 1], span = Vec2(nodes[i]) - from;
        const float share = glm::dot(point - from, span) / glm::dot(span, span);
        if (share >= 0 && share <= 1 && glm::distance(from + span * share, point) <= kLineWidth / 2)
            return true;
    }
    return false;
}

void Tint(SceneObject& handle, Color color) { handle.GetComponent<engine::SpriteRenderer>()->color = color; }

} // namespace

void AnimationPanel::WirePath() {
    _editArea->onPress += {this, &AnimationPanel::OnPress};
    _editArea->onDrag += {this, &AnimationPanel::OnDrag};
    _editArea->onEndDrag += {this, &AnimationPanel::OnEndDrag};

    for (const Ref<engine::InputField>& field : {_pxInputField, _pyInputField})
        OnNumber(*field, [this] { ApplyTypedPosition(); });
    // Serves both the slider and the field. The value is read back from the slider, so the field
    // and the handle show what the slider holds; setting it silently keeps this handler from being
    // called again.
    const auto setScale = [this](float scale) {
        _scaleSlider->SetValueSilently(scale);
        const float held = _scaleSlider->Value();
        ShowNumber(*_scaleInputField, held);
        if (_selected) _selected->object->SetLocalScale({held, held, 1});
    };
    _scaleSlider->onValueChanged += {this, setScale};
    OnNumber(*_scaleInputField, setScale);
    OnNumber(*_rotationInputField, [this](float typed) {
        const float angle = _selected->point->angle = std::clamp(typed, -kLargestAngle, kLargestAngle);
        // The field shows a whole number while the point keeps the fraction: 12.3 is stored and 12
        // is shown.
        _rotationInputField->SetTextSilently(fmt::format("{:.0f}", angle));
        _selected->object->SetLocalEuler({0, 0, -angle});
    });
    _flipX->onValueChanged += {this, [this](bool on) { _selected->point->scaleX = on ? -1 : 1; }};
    _flipY->onValueChanged += {this, [this](bool on) { _selected->point->scaleY = on ? -1 : 1; }};
}

// Appends the point and only now gives the former last handle its line and block, since a leg
// needs both ends. The new block gets its place and width from RefreshTimeline.
Ptr<AnimationPanel::Handle> AnimationPanel::AddPathPoint(Vec3 position, Ptr<AnimationPathPoint> point) {
    const auto handle = Make<Handle>();
    handle->point = std::move(point);
    handle->object = Clone(_pathNode, _workspace);
    handle->object->SetLocalPose(position, engine::FromEuler({0, 0, -handle->point->angle}),
                                 {Vec2(handle->point->scale), 1});
    if (!_handles.empty()) {
        const Ptr<Handle> previous = _handles.back();
        List<Vec3> nodes;
        for (const Vec3& node : previous->point->path)
            nodes.emplace_back(Vec2(_boss->GetTransform()->TransformPoint(node)), 0);
        // Two nodes or fewer mean a straight leg, drawn between the handles themselves. An empty
        // stored route ends up here too.
        if (nodes.Count() <= 2) nodes = {previous->object->Position(), position};

        const Ref<SceneObject> holder = SceneObject::Create("Line", _workspace);
        holder->SetLayer(engine::Layers::Named(kLayer));
        previous->line = holder->AddComponent<engine::LineRenderer>();
        previous->line->SetWidth(kLineWidth);
        previous->line->cornerVertices = 10;
        previous->line->SetPoints(std::move(nodes));
        AddBlock(previous);
    }
    _handles.push_back(handle);
    RenameHandles();
    return handle;
}

void AnimationPanel::RemoveLeg(Handle& handle) {
    if (!handle.line) return;
    // Walks a copy, because RemoveTag takes entries out of _tags.
    for (const Ptr<EventTag>& tag : List(_tags))
        if (tag->leg.Get() == &handle) RemoveTag(tag);
    std::exchange(handle.line, nullptr)->Owner()->Destroy();
    std::exchange(handle.block, nullptr)->Owner()->Destroy();
}

void AnimationPanel::RemoveSelected() {
    if (_currentTag) {
        RemoveTag(_currentTag);
        return Inspect(_setupPanel);
    }
    // A chosen leg shows the track page instead, so only a point gets past here, and one handle
    // must remain.
    if (!_selected || !_transformPanel->IsActiveSelf() || _handles.Count() < 2) return;
    const Ptr<Handle> gone = std::exchange(_selected, nullptr);
    const int index = _handles.IndexOf(gone);
    const Ptr<Handle> previous = index > 0 ? _handles[index - 1] : nullptr;
    _handles.Remove(gone);
    gone->object->Destroy();
    if (previous) previous->point->path.clear();
    // Of P0, P1 and P2, removing P1 drops the leg from P1 to P2, and P0's line is then
    // straightened to reach P2. Removing P2 drops P1's leg instead, as P1 is now last. The handle
    // has to be out of _handles by now, because Straighten finds the next one by index.
    RemoveLeg(gone->line ? *gone : *previous);
    Straighten(previous);
    RenameHandles();
    RefreshTimeline();
    Inspect(_setupPanel);
}

// Only the ends that meet at the handle follow it: node 0 of its own line and the last node of the
// line before. Nodes drawn between stay where they are.
void AnimationPanel::MoveHandle(const Ptr<Handle>& handle, Vec3 position) {
    handle->object->SetPosition(position);
    if (handle->line) handle->line->SetPoint(0, position);
    if (const int index = _handles.IndexOf(handle); index > 0) {
        engine::LineRenderer& before = *_handles[index - 1]->line;
        before.SetPoint(before.Points().Count() - 1, position);
    }
    SelectPoint(handle);
}

void AnimationPanel::Straighten(const Ptr<Handle>& handle) {
    if (handle && handle->line)
        handle->line->SetPoints(
            {handle->object->Position(), _handles[_handles.IndexOf(handle) + 1]->object->Position()});
}

// RefreshTimeline copies these object names to the blocks, so after a change to the list it has to
// run later than this.
void AnimationPanel::RenameHandles() {
    for (int i = 0; i < _handles.Count(); ++i) {
        SceneObject& object = *_handles[i]->object;
        object.SetName(fmt::format("P{}", i));
        object.GetComponentInChildren<engine::TextRenderer>()->SetText(i == 0 ? "S" : std::to_string(i));
    }
}

// Three handles with a straight first leg and a second leg drawn with 5 nodes give 1 + (1 + 5) + 1
// = 8.
int AnimationPanel::Nodes() const {
    int nodes = 0;
    for (const Ptr<Handle>& handle : _handles) {
        const int drawn = handle->line ? handle->line->Points().Count() : 0;
        nodes += 1 + (drawn > 2 ? drawn : 0);
    }
    return nodes;
}

bool AnimationPanel::HasRoomForNodes(int more) {
    if (Nodes() + more <= LevelLimits::kMotionNodes) return true;
    // A drag asks again and again, so the message is shown once and OnPress rearms it.
    if (!std::exchange(_isToldFull, true))
        PromptText::ShowWithKey("edit_motion_full", PromptTextPosition::Up);
    return false;
}

void AnimationPanel::OnPress(const engine::PointerEvent& pointer) {
    const Vec3 place = WorldPoint(pointer);
    _dragged = nullptr;
    _isToldFull = false;
    // Drawing mode stays on so that the coming drags add nodes; OnEndDrag ends it. The leg's
    // earlier route is dropped first.
    if (_operation == Operation::DrawPath) return Straighten(_selected);
    const Operation operation = _operation;
    // The other operations last for one press. A press here ends AddEvent without an event, since
    // events are put down on the timeline's track.
    SetOperation(Operation::None);
    if (operation == Operation::AddEvent) return;
    if (operation == Operation::AddPath) {
        if (!HasRoomForNodes(1)) return;
        SelectPoint(AddPathPoint(place, Make<AnimationPathPoint>()));
        return RefreshTimeline();
    }
    for (const Ptr<Handle>& handle : _handles) {
        // Half the size of the pick area, which grows with the handle: at scale 2 it reaches 1.4
        // units each way.
        const Vec2 reach = kHandleRadius * glm::abs(Vec2(handle->object->LocalScale()));
        if (Rect::FromCenter(handle->object->Position(), 2.0f * reach).Contains(place))
            return SelectPoint(_dragged = handle);
        if (handle->line && Touches(*handle->line, place)) return SelectLeg(handle);
    }
    _selected = nullptr;
    Inspect(_helpPanel);
}

void AnimationPanel::OnDrag(const engine::PointerEvent& pointer) {
    if (_dragged) return MoveHandle(_dragged, WorldPoint(pointer));
    // Nodes are added on even frames only, which keeps a slow drag from piling them up.
    if (_operation != Operation::DrawPath || engine::Time::FrameCount() % 2 != 0) return;
    // A straight leg becomes a route of its two ends and the node between them.
    if (!HasRoomForNodes(_selected->line->Points().Count() > 2 ? 1 : 3)) return;
    // The new node goes in before the last one, which stays on the next handle.
    List<Vec3> nodes = _selected->line->Points();
    nodes.insert(nodes.end() - 1, WorldPoint(pointer));
    _selected->line->SetPoints(std::move(nodes));
}

void AnimationPanel::OnEndDrag() {
    _dragged = nullptr;
    if (_operation == Operation::DrawPath) SetOperation(Operation::None);
}

// Inspect has to come first, since it drops the highlights and would undo the tint. The fields are
// filled silently, so showing a point does not run the handlers that edit it.
void AnimationPanel::SelectPoint(Ptr<Handle> handle) {
    Inspect(_transformPanel);
    _selected = std::move(handle);
    SceneObject& object = *_selected->object;
    Tint(object, {1, 0, 0, 1});
    const Vec3 local = _boss->GetTransform()->InverseTransformPoint(object.Position());
    ShowNumber(*_pxInputField, local.x);
    ShowNumber(*_pyInputField, local.y);
    _scaleSlider->SetValueSilently(object.LocalScale().x);
    ShowNumber(*_scaleInputField, _scaleSlider->Value());
    _rotationInputField->SetTextSilently(fmt::format("{:g}", _selected->point->angle));
    _flipX->SetIsOnSilently(_selected->point->scaleX == -1);
    _flipY->SetIsOnSilently(_selected->point->scaleY == -1);
}

void AnimationPanel::SelectLeg(Ptr<Handle> handle) {
    Inspect(_trackPanel);
    _selected = std::move(handle);
    ShowNumber(*_spanInputField, _selected->point->duration);
    _selected->line->startColor = _selected->line->endColor = kChosenLineColor;
    // Silently, because the block's own handler calls SelectLeg.
    _selected->block->SetIsOnSilently(true);
}

void AnimationPanel::LowlightElements() {
    for (const Ptr<Handle>& handle : _handles) {
        Tint(*handle->object, Color::White());
        if (!handle->line) continue;
        handle->line->startColor = handle->line->endColor = kLineColor;
        handle->block->SetIsOnSilently(false);
    }
    for (const Ptr<EventTag>& tag : _tags) tag->object->Owner()->Find("On")->SetActive(false);
}

// A change in either field runs this, and both must hold numbers or the handle stays put. The
// limit applies in the boss's space: 150 becomes 99.99, which SelectPoint then shows.
void AnimationPanel::ApplyTypedPosition() {
    const std::optional<float> x = engine::unicode::ParseFloat(_pxInputField->GetText());
    const std::optional<float> y = engine::unicode::ParseFloat(_pyInputField->GetText());
    if (!x || !y) return;
    const Vec3 local{glm::clamp(Vec2(*x, *y), -kFarthest, kFarthest), 0};
    MoveHandle(_selected, {Vec2(_boss->GetTransform()->TransformPoint(local)), 0});
}

} // namespace Script
