/*
 * Connects the events of one input source at a time to the player object of the level. Sources are
 * listed under their control mode, a login picks the mode from the account's record, and SetMode
 * moves the subscriptions from the old source to the new one. The player is fetched again at each
 * start of play, and input that arrives while there is none is dropped.
 */
#include "shell/game/PlayerControlModule.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "engine/base/Platform.h"
#include "engine/input/Input.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerControlUserData.h"

namespace Script {

namespace {

constexpr auto kRecord = LocalStorageFileName::PlayerControlFile;

} // namespace

void PlayerControlModule::OnInited() {
    // After the storage manager, which makes the account's folder at a login.
    _gameManager->GameModuleInited += {this, [this] {
                                           RequireModule<AccountModule>().LoginSuccessedEvent +=
                                               {this, &PlayerControlModule::OnUserLogin};
                                       }};
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayEvent += {this, &PlayerControlModule::OnLevelPlay};
    levels.LevelEditPlayEvent += {this, &PlayerControlModule::OnLevelPlay};
    // While the mode is None this only lists the gamepad; it is joined once the mode becomes
    // JoyStick.
    Register(_gameApplication->BindToIOInput<JoyStickController>());
}

void PlayerControlModule::OnLevelPlay() { _player = ObjectManager::GetInstance()->GetPlayer(); }

void PlayerControlModule::OnUserLogin() {
    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    // On a desktop, an account without a record gets PCFullScreen, which is stored at once so that
    // later logins find a record. In the other cases the stored number is applied and nothing is
    // saved.
    if (engine::Platform::Form() == engine::Form::Desktop && !storage.IsUserDataExisted(kRecord))
        SetControlMode(ControlMode::PCFullScreen);
    else
        SetMode(static_cast<ControlMode>(storage.GetUserData<PlayerControlUserData>(kRecord)->Mode));
}

void PlayerControlModule::Register(Link<IPlayerController> controller) {
    _controlsList.TryAdd(controller->GetControlMode(), controller);
    // Applies the unchanged mode again, because the new source may be the one it lacked: a mode of
    // JoyStick set before the gamepad was registered has no source until this call.
    SetMode(_mode);
}

void PlayerControlModule::UnRegister(Link<IPlayerController> controller) {
    _controlsList.Remove(controller->GetControlMode());
}

void PlayerControlModule::SetMode(ControlMode mode) {
    _mode = mode;
    // The old source is let go before the new one is joined, so setting the same mode twice does
    // not leave two subscriptions.
    if (_currentController) Relay(*_currentController, false);
    // A mode with no registered source gives null here, and then no input is relayed until such a
    // source registers.
    _currentController = _controlsList.ValueOr(mode);
    if (_currentController) Relay(*_currentController, true);
}

void PlayerControlModule::SetControlMode(ControlMode mode) {
    SetMode(mode);
    const auto record = Make<PlayerControlUserData>();
    record->Mode = static_cast<int>(mode);
    LocalStorageManager::GetInstance()->SaveUserData(kRecord, record);
}

// The Player method is a template argument, so each one gets a member function of its own with the
// signature the event expects, and Relay can name it again to unsubscribe.
template <void (Player::*Operation)()>
void PlayerControlModule::Tell() {
    if (_player) std::invoke(Operation, *_player);
}

template <void (Player::*Operation)(Direction)>
void PlayerControlModule::Steer(Direction direction) {
    if (_player) std::invoke(Operation, *_player, direction);
}

void PlayerControlModule::Relay(IPlayerController& source, bool joined) {
    const auto wire = [&](auto& event, auto relay) {
        joined ? event += {this, relay} : event -= {this, relay};
    };
    wire(source.PressJumpEvent, &PlayerControlModule::Tell<&Player::Jump>);
    wire(source.ReleaseJumpEvent, &PlayerControlModule::Tell<&Player::JumpEnd>);
    wire(source.PressAttackEvent, &PlayerControlModule::Tell<&Player::Attack>);
    wire(source.ReleaseAttackEvent, &PlayerControlModule::Tell<&Player::AttackEnd>);
    wire(source.PressDigEvent, &PlayerControlModule::Steer<&Player::SetDigDirection>);
    wire(source.ReleaseDigEvent, &PlayerControlModule::Steer<&Player::CancelDigDirection>);
    wire(source.PressMoveEvent, &PlayerControlModule::Steer<&Player::SetMoveDirection>);
    wire(source.ReleaseMoveEvent, &PlayerControlModule::Steer<&Player::CancelMoveDirection>);
}

void JoyStickController::OnFrame() {
    constexpr int kJumpButton = 0, kAttackButton = 2;
    // Attack is tested before jump, so if both buttons go down in one frame the player hears of
    // the attack first.
    if (engine::Input::WasGamepadPressed(kAttackButton)) PressAttackEvent();
    if (engine::Input::WasGamepadPressed(kJumpButton)) PressJumpEvent();
    if (engine::Input::WasGamepadReleased(kJumpButton)) ReleaseJumpEvent();
}

} // namespace Script
