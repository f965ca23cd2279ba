#pragma once

#include "shell/game/GameModuleBase.h"
#include "shell/game/IPlayerController.h"

namespace Script {

class Player;

/// Passes the input of one source, that of the account's control mode, on to the runner.
class PlayerControlModule : public GameModuleBase {
public:
    /// The first source of a mode stays.
    void Register(Link<IPlayerController> controller);
    /// Drops whichever source has that one's mode.
    void UnRegister(Link<IPlayerController> controller);

    ControlMode GetCurrentMode() const { return _mode; }
    void SetMode(ControlMode mode);
    /// Also stores the choice for the account.
    void SetControlMode(ControlMode mode);

protected:
    void OnInited() override;

private:
    void OnUserLogin();
    void OnLevelPlay();
    void Relay(IPlayerController& source, bool joined);
    template <void (Player::*Operation)()>
    void Tell();
    template <void (Player::*Operation)(Direction)>
    void Steer(Direction direction);

    Ptr<Player> _player;
    ControlMode _mode = ControlMode::None;
    Map<ControlMode, Link<IPlayerController>> _controlsList;
    Link<IPlayerController> _currentController;
};

/// The first gamepad as a source.
class JoyStickController : public engine::Component, public IPlayerController {
public:
    ControlMode GetControlMode() const override { return ControlMode::JoyStick; }

protected:
    void OnFrame() override;
};

} // namespace Script
