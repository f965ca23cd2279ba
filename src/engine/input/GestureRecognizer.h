#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// `Ended` is also the stage of a gesture that has no duration. For a hover, `Started` means entering the
/// selection and `Ended` leaving it.
enum class GestureStage { Started, InProgress, Ended };

struct Gesture {
    GestureStage stage = GestureStage::Ended;
    /// The id of its first touch.
    int finger = 0;
    Vec2 startPosition{};
    Vec2 position{};
    /// The game time at which the finger went down.
    float startTime = 0;
    /// The object whose collider lies under the finger; for a drag, where the finger went down.
    Ref<SceneObject> selection;
};

/// Turns touches into gestures, once per frame. Drags are exclusive: two fingers that move the same way are
/// one two-finger drag, and neither drags alone.
class GestureRecognizer : public Component {
public:
    /// Selections are what a ray from this camera hits first.
    Ref<Camera> camera;
    /// Asked with the id and position of each new touch; one that it refuses is ignored until it lifts.
    std::function<bool(int, Vec2)> touchFilter;
    bool filtersTouches = true;
    int maxDrags = 2;
    /// How far a finger may stray and still tap, in centimetres.
    float tapTolerance = 0.02f;
    /// How long a finger must rest for a long press, in seconds.
    float longPressDuration = 0.1f;

    Event<const Gesture&> fingerDown;
    Event<const Gesture&> fingerUp;
    /// A finger that is down comes onto an object or leaves it.
    Event<const Gesture&> hover;
    Event<const Gesture&> tap;
    /// A secondary touch (a right click) lifted where it went down.
    Event<const Gesture&> secondaryTap;
    Event<const Gesture&> longPress;
    Event<const Gesture&> drag;
    Event<const Gesture&> twoFingerDrag;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    enum class Role { Resting, Dragging, Panning, Spent };
    struct Finger {
        Touch touch;
        float startTime = 0;
        float unscaledStartTime = 0;
        Ref<SceneObject> startSelection;
        Ref<SceneObject> hovered;
        Role role = Role::Resting;
        bool mayTap = true;
        bool mayClick = false;
        bool mayLongPress = true;
    };

    void Track(const Touch& touch);
    void FollowPan();
    bool TryStartPan();
    void Follow(Finger& finger);
    void FollowDrag(Finger& finger);
    void Hover(Finger& finger, Ref<SceneObject> object);
    Ref<SceneObject> Pick(Vec2 position) const;
    static Gesture GestureOf(const Finger& finger, GestureStage stage, Ref<SceneObject> selection);

    std::vector<Finger> _fingers;
    std::optional<Gesture> _pan;
};

} // namespace engine
