#pragma once

#include "core/input/IGestureHandler.h"

namespace Script {

/// The gestures that the machine passes on to the editor.
class IEditGestureHandler {
public:
    virtual ~IEditGestureHandler() = default;
    virtual void OnDown(Vec2 point, Ref<SceneObject> selection) = 0;
    virtual void OnUp(Vec2 point, Ref<SceneObject> selection) = 0;
    virtual void OnTap(Vec2 point, Ref<SceneObject> selection) = 0;
    /// A right click, on a desktop.
    virtual void OnSecondaryTap(Vec2 /*point*/) {}
    virtual void OnDrag(GesturePhase phase, Ref<SceneObject> selection, Vec2 start, Vec2 current,
                        Vec2 delta) = 0;
    virtual void OnHover(HoverPhase phase, Ref<SceneObject> selection, Vec2 point) = 0;
    virtual void OnLongPress(Vec2 point, Ref<SceneObject> selection, float elapsed) = 0;
    virtual void OnWheelScroll(float delta) = 0;
};

/// Those that it passes on to the two play states.
class IPlayGestureHandler {
public:
    virtual ~IPlayGestureHandler() = default;
    virtual void OnDown(Vec2 point, int finger) = 0;
    virtual void OnUp(Vec2 point, int finger) = 0;
};

/// Those that move the view.
class IMoveGestureHandler {
public:
    virtual ~IMoveGestureHandler() = default;
    virtual void OnDrag(GesturePhase phase, Vec2 start, Vec2 current, Vec2 delta) = 0;
};

} // namespace Script
