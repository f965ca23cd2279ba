#pragma once

#include "core/input/GestureHandler.h"

namespace Script {

// Components through which a touched object gets a gesture before the editor's operation state does.

class FingerDownHandler : public GestureHandler {
public:
    Event<Vec2> FingerDownEvent;

    virtual void OnDown(Vec2 point) { FingerDownEvent(point); }
};

class FingerUpHandler : public GestureHandler {
public:
    virtual void OnUp(Vec2 /*position*/) {}
};

class LongPressHandler : public GestureHandler {
public:
    virtual void OnLong(Vec2 /*position*/, float /*elapsedTime*/) {}
};

class TapHandler : public GestureHandler, public ITapHandler {
public:
    void OnTap(Vec2 /*point*/) override {}
};

} // namespace Script
