#include "engine/input/GestureRecognizer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace engine {

namespace {

constexpr float kCentimetresPerInch = 2.54f;
/// The cosine of the widest angle between two fingers that move the same way.
constexpr float kSameWay = 0.7f;

Vec2 Travel(const Touch& touch) { return touch.position - touch.startPosition; }

/// A listener's fault must not leave a finger half followed.
void Raise(const Event<const Gesture&>& event, const Gesture& gesture) {
    Guarded("Gesture", [&] { event(gesture); });
}

} // namespace

void GestureRecognizer::OnFrame() {
    // Only left over from a time in which the recogniser was disabled.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
    for (const Touch& touch : Input::Touches()) Track(touch);
    if (_pan || TryStartPan()) FollowPan();
    for (Finger& finger : _fingers) Follow(finger);
    std::erase_if(_fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
}

void GestureRecognizer::OnDisabled() {
    for (Finger& finger : _fingers) finger.touch.phase = TouchPhase::Ended;
    _pan.reset();
}

void GestureRecognizer::Track(const Touch& touch) {
    for (Finger& finger : _fingers)
        if (finger.touch.id == touch.id) return void(finger.touch = touch);
    if (touch.phase != TouchPhase::Began ||
        (filtersTouches && touchFilter && !touchFilter(touch.id, touch.position)))
        return;

    const Finger& finger = _fingers.emplace_back(Finger{.touch = touch,
                                                        .startTime = Time::Now(),
                                                        .unscaledStartTime = Time::UnscaledNow(),
                                                        .startSelection = Pick(touch.position),
                                                        .mayTap = !touch.isSecondary,
                                                        .mayClick = touch.isSecondary,
                                                        .mayLongPress = !touch.isSecondary});
    Raise(fingerDown, GestureOf(finger, GestureStage::Started, finger.startSelection));
}

bool GestureRecognizer::TryStartPan() {
    if (_fingers.size() != 2) return false;
    for (const Finger& finger : _fingers)
        if (finger.role != Role::Resting || finger.touch.isSecondary ||
            finger.touch.phase != TouchPhase::Moved)
            return false;
    const Touch &first = _fingers[0].touch, &second = _fingers[1].touch;
    if (glm::dot(Normalized(Travel(first)), Normalized(Travel(second))) < kSameWay) return false;

    for (Finger& finger : _fingers) finger.role = Role::Panning;
    _pan = GestureOf(_fingers[0], GestureStage::Started, _fingers[0].startSelection);
    _pan->startPosition = (first.startPosition + second.startPosition) / 2.0f;
    return true;
}

void GestureRecognizer::FollowPan() {
    const Touch &first = _fingers[0].touch, &second = _fingers[1].touch;
    Gesture gesture = *_pan;
    gesture.position = (first.position + second.position) / 2.0f;
    if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) {
        gesture.stage = GestureStage::Ended;
        _fingers[0].role = _fingers[1].role = Role::Spent;
        _pan.reset();
    } else {
        if (gesture.stage == GestureStage::InProgress && gesture.position == _pan->position) return;
        _pan->stage = GestureStage::InProgress;
        _pan->position = gesture.position;
    }
    Raise(twoFingerDrag, gesture);
}

void GestureRecognizer::Follow(Finger& finger) {
    const float strayed = glm::length(Travel(finger.touch));
    if (strayed > tapTolerance / kCentimetresPerInch * Display::Dpi())
        finger.mayTap = finger.mayClick = false;
    if (strayed > 0) finger.mayLongPress = false;

    const bool lifted = finger.touch.phase == TouchPhase::Ended;
    const Ref<SceneObject> under = Pick(finger.touch.position);
    const Gesture here = GestureOf(finger, GestureStage::Ended, under);
    const bool taps = lifted && finger.mayTap && finger.role == Role::Resting;

    if (taps) Raise(tap, here);
    if (lifted && finger.mayClick && finger.role == Role::Resting) Raise(secondaryTap, here);
    FollowDrag(finger);
    Hover(finger, lifted ? nullptr : under);
    if (lifted) return Raise(fingerUp, here);
    if (finger.mayLongPress && Time::UnscaledNow() - finger.unscaledStartTime >= longPressDuration) {
        finger.mayLongPress = false;
        Raise(longPress, here);
    }
}

void GestureRecognizer::FollowDrag(Finger& finger) {
    const auto raise = [&](GestureStage stage) {
        Raise(drag, GestureOf(finger, stage, finger.startSelection));
    };
    const bool moved = finger.touch.delta != Vec2();
    if (finger.role == Role::Resting && moved && !finger.mayTap &&
        std::ranges::count(_fingers, Role::Dragging, &Finger::role) < maxDrags) {
        finger.role = Role::Dragging;
        raise(GestureStage::Started);
    }
    if (finger.role != Role::Dragging) return;
    if (moved) raise(GestureStage::InProgress);
    if (finger.touch.phase == TouchPhase::Ended) raise(GestureStage::Ended);
}

void GestureRecognizer::Hover(Finger& finger, Ref<SceneObject> object) {
    const Ref<SceneObject> left = std::exchange(finger.hovered, object);
    if (left == object) return;
    if (left) Raise(hover, GestureOf(finger, GestureStage::Ended, left));
    if (object) Raise(hover, GestureOf(finger, GestureStage::Started, object));
}

Ref<SceneObject> GestureRecognizer::Pick(Vec2 position) const {
    const std::optional<Hit> hit = camera ? Physics::RaycastFirst(camera->ScreenRay(position)) : std::nullopt;
    return hit ? hit->collider->Owner() : nullptr;
}

Gesture GestureRecognizer::GestureOf(const Finger& finger, GestureStage stage, Ref<SceneObject> selection) {
    return {stage,    finger.touch.id, finger.touch.startPosition, finger.touch.position, finger.startTime,
            selection};
}

} // namespace engine
