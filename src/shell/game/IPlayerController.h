#pragma once

#include "core/Prelude.h"
#include "shell/game/Direction.h"

namespace Script {

/// Which input source drives the runner. Accounts store the number.
enum class ControlMode { None = -1, PCFullScreen, Right, MobileFullScreen, JoyStick };

/// A source of the runner's input.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    Event<> PressJumpEvent, ReleaseJumpEvent, PressAttackEvent, ReleaseAttackEvent;
    Event<Direction> PressDigEvent, ReleaseDigEvent, PressMoveEvent, ReleaseMoveEvent;

    virtual ControlMode GetControlMode() const = 0;
};

} // namespace Script
