#pragma once

#include "core/input/IGestureHandler.h"

namespace ZemCore {

/// Lets a touched object react to a gesture before the gesture's receiver does.
class GestureHandler : public engine::Component {
public:
    bool IsProcessNext = true;

    static void Describe(engine::Type<GestureHandler>& type) {
        type.Field("IsProcessNext", &GestureHandler::IsProcessNext);
    }

    /// Whether the receiver goes on with its own work afterwards.
    virtual bool ProcessNext() { return IsProcessNext; }
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(GesturePhase phase, Vec2 start, Vec2 current, Vec2 totalMove) = 0;
};

class ITapHandler {
public:
    virtual ~ITapHandler() = default;
    virtual void OnTap(Vec2 point) = 0;
};

class DragHandler : public GestureHandler, public IDragHandler {
public:
    void OnDrag(GesturePhase /*phase*/, Vec2 /*start*/, Vec2 /*current*/, Vec2 /*totalMove*/) override {}
};

class FingerHoverHandler : public GestureHandler {
public:
    virtual void OnHover(HoverPhase /*phase*/, Vec2 /*position*/) {}
};

class SwipeHandler : public GestureHandler {
public:
    void OnSwipe(Vec2 /*start*/, SwipeDirection /*direction*/) {}
};

} // namespace ZemCore
