/*
 * Turns touches on the play screen into moves, jumps, attacks and dig strokes, and decides which
 * set of controls is visible. Initialisation registers the input sources, fetches the player and
 * then binds the touch handlers. Movement areas and the joystick both end in Hold, whose two flags
 * OnFrame repeats to the player every frame. Visibility depends on three things: the control mode,
 * the level mode and the weapon in hand.
 */
#include "screens/play/ControllerBtn.h"

#include "core/events/UIEventTrigger.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "screens/play/FullScreenController.h"
#include "shell/game/PlayerControlModule.h"

namespace Script {
namespace {

using Handler = Action<Ref<SceneObject>>;

// Assigns the handlers instead of adding them, so a control has one of each, and a second call for
// the same control replaces both. Without an `up` handler the release is left empty.
void OnPress(Ref<SceneObject> control, Handler down, Handler up = {}) {
    UIEventTrigger::Get(control)->onDown = std::move(down);
    UIEventTrigger::Get(control)->onUp = std::move(up);
}

} // namespace

void ControllerBtn::Describe(engine::Type<ControllerBtn>& type) {
    type.Field("model1", &ControllerBtn::model1)
        .Field("model0", &ControllerBtn::model0)
        .Field("AttackBtn", &ControllerBtn::AttackBtn)
        .Field("JumpBtn", &ControllerBtn::JumpBtn)
        .Field("otherPlayerControl", &ControllerBtn::otherPlayerControl)
        .Field("ModeControllerList", &ControllerBtn::ModeControllerList)
        .Field("LeftTrigger", &ControllerBtn::LeftTrigger)
        .Field("RightTrigger", &ControllerBtn::RightTrigger)
        .Field("LeftBtn", &ControllerBtn::LeftBtn)
        .Field("RightBtn", &ControllerBtn::RightBtn)
        .Field("FreeAttack", &ControllerBtn::FreeAttack)
        .Field("FreeJumpBtn", &ControllerBtn::FreeJumpBtn)
        .Field("FreeJoy", &ControllerBtn::FreeJoy)
        .Field("PlaneAttack", &ControllerBtn::PlaneAttack)
        .Field("Dig", &ControllerBtn::Dig)
        .Field("DigAttack", &ControllerBtn::DigAttack)
        .Field("DigUp", &ControllerBtn::DigUp)
        .Field("DigDown", &ControllerBtn::DigDown);
}

void ControllerBtn::OnInited() {
    MainUI::OnInited();
    RequireModule<PlayerControlModule>().Register(this);
    // The full-screen source is registered from here, as its own creation step only stores
    // sprites.
    otherPlayerControl->Register();
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &ControllerBtn::RefreshButton};
    Owner()->SetSiblingIndex(0);

    // The player has to be known before WireButtons, which binds several handlers directly to it.
    _player = ObjectManager::GetInstance()->GetPlayer();
    _player->WeaponStateChangedEvent += {this, &ControllerBtn::OnWeaponStateChanged};
    WireButtons();
    WireMovement();
    Dig->SetActive(false);
}

void ControllerBtn::WireButtons() {
    // These two only raise the events of IPlayerController, while the controls below call the
    // player themselves.
    OnPress(AttackBtn, {this, [this] { PressAttackEvent(); }}, {this, [this] { ReleaseAttackEvent(); }});
    OnPress(JumpBtn, {this, [this] { PressJumpEvent(); }}, {this, [this] { ReleaseJumpEvent(); }});
    OnPress(FreeJumpBtn, {_player, &Player::Jump}, {_player, &Player::JumpEnd});
    for (const Ref<SceneObject>& control : {FreeAttack, PlaneAttack, DigAttack})
        OnPress(control, {_player, &Player::Attack}, {_player, &Player::AttackEnd});
    // No release handler is needed, because DigOnce completes the whole stroke on the press.
    OnPress(DigUp, {this, [this] { DigOnce(Direction::Up); }});
    OnPress(DigDown, {this, [this] { DigOnce(Direction::Down); }});
}

// Movement follows a finger entering and leaving an area, not press and release, so a finger that
// slides from the left area to the right one changes direction without being lifted.
void ControllerBtn::WireMovement() {
    for (const auto& [area, direction] :
         {std::pair(LeftTrigger, Direction::Left), std::pair(RightTrigger, Direction::Right)}) {
        UIEventTrigger::Get(area)->onEnter = {this, [this, direction] { Hold(direction, true); }};
        UIEventTrigger::Get(area)->onExit = {this, [this, direction] { Hold(direction, false); }};
    }
    if (!FreeJoy) return;
    FreeJoy->onMove += {this, &ControllerBtn::OnFreeJoyStickMove};
    // The end of a joystick move counts as a tilt of zero, which releases whichever direction was
    // held.
    FreeJoy->onMoveEnd += {this, [this] { OnFreeJoyStickMove({}); }};
}

void ControllerBtn::OnEditPlayState() {
    OnPlayState();
    RefreshButton();
}

void ControllerBtn::OnPlayState() {
    SetVisible(true);
    Refresh();
}

void ControllerBtn::Refresh() {
    // A Free level's own controls jump and strike as well, and a second set beneath them would take the
    // same taps.
    const bool ownSet = LevelManager::GetInstance()->GetLevelMode() == LevelMode::Free;
    // Every mode other than Right counts as "no buttons" and gets model0, unless the level is
    // Free, where both layouts are off.
    const bool buttons = RequireModule<PlayerControlModule>().GetCurrentMode() == ControlMode::Right;
    model1->SetActive(buttons && !ownSet);
    model0->SetActive(!buttons && !ownSet);
}

void ControllerBtn::RefreshButton() {
    const int mode = static_cast<int>(LevelManager::GetInstance()->GetLevelMode());
    // The numeric value of LevelMode is the index into the list: for value 2, entry 2 is switched
    // on and the others off. Reordering the enum or the list breaks this pairing. A value past the
    // end leaves all entries off.
    for (int i = 0; i < ModeControllerList.Count(); ++i)
        if (ModeControllerList[i]) ModeControllerList[i]->SetActive(i == mode);
    // Starts from a state without a pickaxe: the dig controls are hidden and the free attack
    // button is shown until the player reports a weapon.
    OnWeaponStateChanged(WeaponStateDefine::None);
    Refresh();
}

// The dig controls and the free attack button exclude each other, so exactly one of the two is
// active after each call.
void ControllerBtn::OnWeaponStateChanged(WeaponStateDefine state) {
    Dig->SetActive(state == WeaponStateDefine::Pickaxe);
    FreeAttack->SetActive(state != WeaponStateDefine::Pickaxe);
}

// Repeats the held direction each frame, as the flags change only when a touch enters or leaves.
// With both held, left is told last.
void ControllerBtn::OnFrame() {
    if (_rightDown) _player->SetMoveDirection(Direction::Right);
    if (_leftDown) _player->SetMoveDirection(Direction::Left);
}

void ControllerBtn::OnDisabled() {
    // A hidden area never hears that its finger has gone.
    _leftDown = _rightDown = false;
    for (const Ref<engine::Toggle>& light : {LeftBtn, RightBtn})
        if (light) light->SetIsOn(false);
}

// Safe to repeat with the same value, as the joystick does on each move. The exchange returns the
// previous state, so the direction is cancelled only on the change from held to released, and a
// release without a hold tells the player nothing.
void ControllerBtn::Hold(Direction direction, bool held) {
    const bool left = direction == Direction::Left;
    (left ? LeftBtn : RightBtn)->SetIsOn(held);
    if (std::exchange(left ? _leftDown : _rightDown, held) && !held) _player->CancelMoveDirection(direction);
}

// At most one side is held. A change from -0.5 to 0.5 first releases left, which cancels it, and
// then holds right; at exactly 0 both are released.
void ControllerBtn::OnFreeJoyStickMove(Vec2 tilt) {
    Hold(Direction::Left, tilt.x < 0);
    Hold(Direction::Right, tilt.x > 0);
}

void ControllerBtn::DigOnce(Direction direction) {
    // The direction must be set before the attack starts and is taken back only after it has
    // ended, so it applies to this one stroke.
    _player->SetDigDirection(direction);
    _player->Attack();
    _player->AttackEnd();
    _player->CancelDigDirection(direction);
}

} // namespace Script
