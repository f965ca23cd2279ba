#pragma once

#include "objects/model/WeaponStateDefine.h"
#include "shell/game/IPlayerController.h"
#include "shell/ui/MainUI.h"

namespace engine {
class Joystick;
class Toggle;
} // namespace engine

namespace Script {

class FullScreenController;
class Player;

/// The touch controls of a run. `AttackBtn` and `JumpBtn` are the source of the control mode `Right`; the
/// others tell the runner directly, in any mode.
class ControllerBtn : public MainUI, public IPlayerController {
public:
    /// The layouts for the mode `Right`, and for any other.
    Ref<SceneObject> model1, model0;
    Ref<SceneObject> AttackBtn, JumpBtn;
    Ref<FullScreenController> otherPlayerControl;
    /// By level mode; an entry may be empty.
    List<Ref<SceneObject>> ModeControllerList;
    /// The areas that move the runner while a finger is on them, and the toggles that show it.
    Ref<SceneObject> LeftTrigger, RightTrigger;
    Ref<engine::Toggle> LeftBtn, RightBtn;
    Ref<SceneObject> FreeAttack, FreeJumpBtn, PlaneAttack;
    Ref<engine::Joystick> FreeJoy;
    Ref<SceneObject> Dig, DigAttack, DigUp, DigDown;

    static void Describe(engine::Type<ControllerBtn>& type);
    ControlMode GetControlMode() const override { return ControlMode::Right; }
    /// Shows the layout of the control mode.
    void Refresh();
    /// Shows the controls of the level's mode.
    void RefreshButton();

protected:
    void OnInited() override;
    void OnEditState() override { SetVisible(false); }
    void OnEditPlayState() override;
    void OnPlayState() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void WireButtons();
    void WireMovement();
    void Hold(Direction direction, bool held);
    void OnFreeJoyStickMove(Vec2 tilt);
    void DigOnce(Direction direction);
    void OnWeaponStateChanged(WeaponStateDefine state);

    Ptr<Player> _player;
    bool _leftDown = false, _rightDown = false;
};

} // namespace Script
