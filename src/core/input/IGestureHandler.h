#pragma once

#include "core/Prelude.h"

namespace ZemCore {

enum class GesturePhase { GesturePhaseStart, GesturePhaseProcess, GesturePhaseEnd };
enum class HoverPhase { Enter, Exit, Empty };
enum class PinchDirection { ZoomIn, ZoomOut };

/// Bit flags.
enum class SwipeDirection {
    None = 0,
    Right = 1,
    Left = 2,
    Up = 4,
    Down = 8,
    UpperLeftDiagonal = 16,
    UpperRightDiagonal = 32,
    LowerRightDiagonal = 64,
    LowerLeftDiagonal = 128,
    Horizontal = Right | Left,
    Vertical = Up | Down,
    Cross = Horizontal | Vertical,
    UpperDiagonals = UpperLeftDiagonal | UpperRightDiagonal,
    LowerDiagonals = LowerRightDiagonal | LowerLeftDiagonal,
    Diagonals = UpperDiagonals | LowerDiagonals,
    All = Cross | Diagonals,
};

/// Receives the gestures that did not land on the UI. Points are screen pixels, the selection is the object
/// under the finger (or empty), and a delta is measured from the gesture's start.
class IGestureHandler {
public:
    virtual ~IGestureHandler() = default;

    virtual void OnDown(Vec2 point, int finger, Ref<SceneObject> selection) = 0;
    virtual void OnUp(Vec2 point, int finger, Ref<SceneObject> selection) = 0;
    virtual void OnTap(Vec2 point, int finger, Ref<SceneObject> selection) = 0;
    /// A right click, on a desktop.
    virtual void OnSecondaryTap(Vec2 /*point*/) {}
    virtual void OnDrag(GesturePhase phase, int finger, Ref<SceneObject> selection, Vec2 start, Vec2 current,
                        Vec2 delta) = 0;
    virtual void OnTwoFingers(GesturePhase phase, Vec2 start, Vec2 current, Vec2 delta) = 0;
    virtual void OnSwipe(Vec2 start, SwipeDirection direction) = 0;
    virtual void OnPinch(GesturePhase phase, PinchDirection direction) = 0;
    virtual void OnHover(HoverPhase phase, Ref<SceneObject> selection, Vec2 point) = 0;
    virtual void OnLongPress(Vec2 point, Ref<SceneObject> selection, float elapsed) = 0;
    virtual void OnWheelScroll(float delta) = 0;
};

} // namespace ZemCore
