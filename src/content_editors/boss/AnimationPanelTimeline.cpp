/*
 * Shows the motion's legs as blocks laid end to end and its events as tags above a ruler, all
 * placed at seconds times TimeScale. The durations in the path points and the times in the events
 * are the source, and positions follow from them. Each tag remembers the leg it lies on, so that a
 * new duration can carry its events along. Selecting a tag makes it the current one, which the
 * action page's controls then edit.
 */
#include "content_editors/boss/AnimationPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "physics/settings/BossSettings.h"

namespace Script {
namespace {

using engine::Axis, engine::RectTransform;

// Bounds, in seconds, for a duration typed into the inspector.
constexpr float kShortestLeg = 0.1f, kLongestLeg = 10;
constexpr int kMarksPerSecond = 4;
/// A script from another program may ask for legs of any length.
constexpr float kLongestRuler = 1200;

void SetX(SceneObject& object, float x) {
    const Ref<RectTransform> rectangle = RectTransform::Of(object);
    rectangle->SetAnchoredPosition({x, rectangle->AnchoredPosition().y});
}

float XOf(SceneObject& object) { return RectTransform::Of(object)->AnchoredPosition().x; }

void SetLabel(SceneObject& object, std::string text) {
    object.GetComponentInChildren<engine::Text>()->SetText(std::move(text));
}

} // namespace

// The sample block is one second wide, so its width sets the scale of the whole timeline. At a
// width of 100, a leg of 2.5 seconds takes 250 units.
float AnimationPanel::TimeScale() const { return RectTransform::Of(*_blockSample)->Size().x; }

void AnimationPanel::WireTimeline() {
    OnNumber(*_spanInputField, {this, &AnimationPanel::SetDuration});
    _actionTrack->onPress += {this, [this](const engine::PointerEvent& pointer) {
                                  // A press on the track counts only while an event is being
                                  // added; SelectTag then ends that operation.
                                  if (_operation != Operation::AddEvent) return;
                                  const auto event = Make<AnimationEventPoint>();
                                  event->time =
                                      _timelineContent->ScreenToLocal(pointer.position).x / TimeScale();
                                  SelectTag(AddEventTag(event));
                              }};
    _actionListDropdown->onValueChanged +=
        {this, [this](int option) {
             _currentTag->event->actionType =
                 option == 0 ? AnimationPanelActionType::Animation : AnimationPanelActionType::Shoot;
             // Selecting the same tag again swaps the animation and gun pages and renews the
             // label.
             SelectTag(_currentTag);
         }};
    _isStateLoop->onValueChanged += {this, [this](bool on) { _currentTag->event->actionData.isLoop = on; }};
    OnCount(
        *_loopCountInputField, [this] { return _currentTag ? _currentTag->event->actionData.playCount : 1; },
        [this](int count) {
            if (_currentTag) _currentTag->event->actionData.playCount = count;
        });
}

void AnimationPanel::AddBlock(const Ptr<Handle>& handle) {
    handle->block = Clone(_blockSample)->GetComponent<engine::Toggle>();
    // The handler holds a plain pointer, since a Ptr would let the block keep its own handle
    // alive. It ignores the toggle's new value: pressing a block that is on selects its leg again
    // and leaves it on.
    handle->block->onValueChanged += {this, [this, leg = handle.Get()] { SelectLeg(leg); }};
}

// Events on the leg keep their relative place in it, and those on later legs shift by the
// difference. If a leg that starts at 2 s grows from 2 s to 3 s, its event at 3 s moves to 2 + 1 *
// 3 / 2 = 3.5 s, and a later leg's event at 5 s moves to 6 s.
void AnimationPanel::SetDuration(float seconds) {
    if (!_selected->block) return;
    seconds = std::clamp(seconds, kShortestLeg, kLongestLeg);
    ShowNumber(*_spanInputField, seconds);
    const float before = std::exchange(_selected->point->duration, seconds);
    // Read from the block's present position, so this must come before RefreshTimeline. A leg that
    // had no length is kept out of the division below, and its events stay where they are.
    const float start = XOf(*_selected->block->Owner()) / TimeScale();
    for (const Ptr<EventTag>& tag : _tags) {
        const float time = tag->event->time;
        if (tag->leg == _selected && before > 0)
            MoveTag(*tag, start + (time - start) * seconds / before);
        else if (_handles.IndexOf(tag->leg) > _handles.IndexOf(_selected))
            MoveTag(*tag, time + seconds - before);
    }
    RefreshTimeline();
}

// Places the blocks from a running total: at 100 units a second, legs of 1 s and 2.5 s start at 0
// and 100. Tags are not moved here.
void AnimationPanel::RefreshTimeline() {
    const float scale = TimeScale();
    float total = 0;
    for (const Ptr<Handle>& handle : _handles) {
        if (!handle->block) continue;
        SceneObject& block = *handle->block->Owner();
        const float duration = handle->point->duration;
        block.SetName(handle->object->Name());
        SetLabel(block, fmt::format("{:.2f}s", duration));
        SetX(block, total * scale);
        RectTransform::Of(block)->SetSize(Axis::X, duration * scale);
        total += duration;
    }
    // The track fills at least its parent's width. The upper bound limits the marks made below:
    // 1200 seconds at 4 a second is 4800 gaps.
    const float width = std::max(std::min(total, kLongestRuler) * scale,
                                 RectTransform::Of(*_timelineContent->Owner()->Parent())->Size().x);
    _timelineContent->SetSize(Axis::X, width);

    for (const Ref<SceneObject>& mark : std::exchange(_rulerMarks, {})) mark->Destroy();
    const float gap = scale / kMarksPerSecond;
    const float labelWidth = RectTransform::Of(*_timeLabelSample)->Size().x;
    // With a scale of 100 the gap is 25, so mark 4 stands at 100 and is labelled 1.00. Odd marks
    // are drawn at half height.
    for (int i = 0; i <= static_cast<int>(std::ceil(width / gap)); ++i) {
        SceneObject& mark = *_rulerMarks.emplace_back(Clone(_timeMarkSample));
        SetX(mark, static_cast<float>(i) * gap);
        if (i % 2 != 0) mark.SetLocalScale({1, 0.5f, 1});
        // A label that the end of the track would cut through is left out.
        if (i % kMarksPerSecond != 0 || static_cast<float>(i) * gap + labelWidth > width) continue;
        SceneObject& label = *_rulerMarks.emplace_back(Clone(_timeLabelSample));
        SetX(label, static_cast<float>(i) * gap);
        SetLabel(label, fmt::format("{}.00", i / kMarksPerSecond));
    }
}

Ptr<AnimationPanel::EventTag> AnimationPanel::AddEventTag(Ptr<AnimationEventPoint> event) {
    // The handlers below capture this plain pointer; the entry in _tags keeps the tag alive for
    // them.
    EventTag* const tag = _tags.emplace_back(Make<EventTag>()).Get();
    tag->event = std::move(event);
    tag->object = Clone(_eventTagSample)->GetComponent<DragArea>();
    tag->object->Owner()->SetName("EventTag");
    tag->object->onPress += {this, [=, this] { SelectTag(tag); }};
    tag->object->onDrag +=
        {this, [=, this](const engine::PointerEvent& pointer) {
             // Converting both ends of the movement and subtracting turns a screen distance into
             // timeline units, whatever the track's offset or scale.
             const float moved = (_timelineContent->ScreenToLocal(pointer.position) -
                                  _timelineContent->ScreenToLocal(pointer.position - pointer.delta))
                                     .x;
             MoveTag(*tag, std::clamp(XOf(*tag->object->Owner()) + moved, 0.0f, _timelineContent->Size().x) /
                               TimeScale());
         }};
    // The leg is looked up only when the tag is put down; during the drag just its time changes.
    tag->object->onEndDrag += {this, [=, this] { RelateWithBlock(*tag); }};
    MoveTag(*tag, tag->event->time);
    RelateWithBlock(*tag);
    Label(*tag);
    return tag;
}

void AnimationPanel::MoveTag(EventTag& tag, float seconds) const {
    tag.event->time = seconds;
    SetX(*tag.object->Owner(), seconds * TimeScale());
}

// Both ends of a leg count and a later match replaces an earlier one, so with legs of 1 s and 2 s
// an event at exactly 1 s goes to the second. A time past the last leg leaves the tag's leg as it
// was.
void AnimationPanel::RelateWithBlock(EventTag& tag) const {
    float start = 0;
    for (const Ptr<Handle>& handle : _handles) {
        if (!handle->block) continue;
        if (tag.event->time >= start && tag.event->time <= start + handle->point->duration) tag.leg = handle;
        start += handle->point->duration;
    }
}

void AnimationPanel::Label(const EventTag& tag) {
    const bool animates = tag.event->actionType == AnimationPanelActionType::Animation;
    SetLabel(*tag.object->Owner(),
             engine::Localization::Translate(animates ? tag.event->actionData.stateName : "发射器"));
}

// Takes the tag by value because callers pass _currentTag itself, which Inspect drops; for the
// same reason the current tag is set after that call.
void AnimationPanel::SelectTag(Ptr<EventTag> tag) {
    Inspect(_actionPanel);
    SetOperation(Operation::None);
    _currentTag = std::move(tag);
    _currentTag->object->Owner()->Find("On")->SetActive(true);
    AnimationEventPoint& event = *_currentTag->event;
    const bool animates = event.actionType == AnimationPanelActionType::Animation;
    // Silently, because the dropdown's handler calls SelectTag.
    _actionListDropdown->SetValueSilently(animates ? 0 : 1);
    _actionAnimationContent->SetActive(animates);
    _actionGunContent->SetActive(!animates);
    // An event without a state takes the first one in the settings. This comes before FillStates
    // and Label, which both read the name.
    if (event.actionData.stateName.empty() && !_bossSettings->bossSettingItems.empty())
        event.actionData.stateName = _bossSettings->bossSettingItems.front()->name;
    FillStates();
    _loopCountInputField->SetTextSilently(std::to_string(event.actionData.playCount));
    _isStateLoop->SetIsOnSilently(event.actionData.isLoop);
    Label(*_currentTag);
}

void AnimationPanel::FillStates() {
    for (const Ref<SceneObject>& old : std::exchange(_stateToggles, {})) {
        old->SetActive(false);
        old->Destroy();
    }
    for (const Ptr<BossSettingItem>& item : _bossSettings->bossSettingItems) {
        SceneObject& chip = *_stateToggles.emplace_back(Clone(_stateSample));
        chip.SetName(item->name);
        SetLabel(chip, engine::Localization::Translate(item->name));
        const auto toggle = chip.GetComponent<engine::Toggle>();
        toggle->SetIsOnSilently(item->name == _currentTag->event->actionData.stateName);
        toggle->onValueChanged += {this, [this, item](bool on) {
                                       // Only the chip that is switched on writes its name; one
                                       // going off must not touch the event.
                                       if (!on) return;
                                       _currentTag->event->actionData.stateName = item->name;
                                       Label(*_currentTag);
                                   }};
    }
}

// The tag comes by value, as RemoveSelected passes _currentTag, which is cleared at once. The copy
// also keeps the tag alive after it leaves _tags, so its object can still be destroyed.
void AnimationPanel::RemoveTag(Ptr<EventTag> tag) {
    if (_currentTag == tag) _currentTag = nullptr;
    _tags.Remove(tag);
    tag->object->Owner()->SetActive(false);
    tag->object->Owner()->Destroy();
}

} // namespace Script
