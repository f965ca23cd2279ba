/*
 * Translates keys and touches into press and release events for the runner, and registers the
 * state with the player control module for as long as it is active. Keys are first resolved to an
 * action, while touches are judged by the half of the screen they hit. The test-run state adds a
 * subscription to the player's death and otherwise relies on the base class, whose hooks it must
 * call itself.
 */
#include "shell/game/states/PlayStates.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/render/Display.h"
#include "levels/LevelManager.h"
#include "levels/stage/EffectModule.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "shell/game/GamePlayEditor.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/PlayerControlModule.h"

namespace Script {

namespace {

using enum HotKeyActionDefine;

/// The first action that the key is bound to.
std::optional<HotKeyActionDefine> ActionOf(const std::string& key) {
    // The order settles keys bound twice: one bound to both Attack and MoveLeft attacks.
    for (const HotKeyActionDefine action : {Jump, Attack, DigUp, DigDown, MoveLeft, MoveRight})
        if (HotKeyModule::IsGameKeyByAction(action, key)) return action;
    return std::nullopt;
}

// In screen pixels, and read on each call, so a resized display is taken into account. A width of
// 1920 gives 960.
float ScreenMiddle() { return static_cast<float>(engine::Display::Size().x) / 2; }

} // namespace

// Defined here because the header only forward-declares GamePlayEditor, and Make needs the full
// type.
GameStateGamePlay::GameStateGamePlay() : _itemPlacer(Make<GamePlayEditor>()) {}

void GameStateGamePlay::OnEnterState(GameStateDefine /*previous*/) {
    RequireModule<PlayerControlModule>().Register(this);
}

void GameStateGamePlay::OnLeaveState(GameStateDefine /*next*/) {
    RequireModule<PlayerControlModule>().UnRegister(this);
}

void GameStateGamePlay::OnKeyDown(const KeyboardInfo& info) {
    if (info.GetIsModifier()) return;
    // Empty for an unbound key. An empty optional equals none of the actions, so the comparisons
    // below need no separate check.
    const std::optional<HotKeyActionDefine> action = ActionOf(info.DownKey);
    if (action == Jump) PressJumpEvent();
    if (action == Attack) PressAttackEvent();
    if (action == DigUp || action == DigDown)
        PressDigEvent(action == DigUp ? Direction::Up : Direction::Down);
    if (action == MoveLeft || action == MoveRight)
        PressMoveEvent(action == MoveLeft ? Direction::Left : Direction::Right);
}

void GameStateGamePlay::OnKeyUp(const KeyboardInfo& info) {
    // A release counts also under a modifier, or the key would stay held. The controller minds the attack
    // keys itself.
    const std::optional<HotKeyActionDefine> action = ActionOf(info.UpKey);
    if (action == Jump) ReleaseJumpEvent();
    if (action == DigUp || action == DigDown)
        ReleaseDigEvent(action == DigUp ? Direction::Up : Direction::Down);
    if (action == MoveLeft || action == MoveRight)
        ReleaseMoveEvent(action == MoveLeft ? Direction::Left : Direction::Right);
}

void GameStateGamePlay::OnDown(Vec2 point, int /*finger*/) {
    (point.x < ScreenMiddle() ? PressAttackEvent : PressJumpEvent)();
    // The placer gets every touch, whichever half it hit, in addition to the attack or jump.
    _itemPlacer->OnDown(point);

    const GameCamera& camera = *GameApplication::Current().AppCamera();
    // The effect is placed relative to the middle of the view, so the touch is converted to world
    // space and the centre taken off: (12, 5) with the centre at (10, 4) gives (2, 1).
    const Vec2 offset = Vec2(camera.GetPositionFromScreenPoint(point)) - camera.GetViewBounds().Center();
    RequireModule<EffectModule>().PlayCameraEffect(EffectDefine::ClickScreenEffect, offset,
                                                   CameraEffectDepthDefine::Top, true);
}

void GameStateGamePlay::OnUp(Vec2 point, int /*finger*/) {
    (point.x > ScreenMiddle() ? ReleaseJumpEvent : ReleaseAttackEvent)();
}

void GameStateEditPlay::OnEnterState(GameStateDefine previous) {
    Event<>& died = ObjectManager::GetInstance()->GetPlayer()->DieCompleteEvent;
    // Removing first keeps the subscription single. EnterState runs this hook again without
    // OnLeaveState when the state is already current, and a second handler would then report one
    // death twice.
    died -= {this, &GameStateEditPlay::OnDieComplete};
    died += {this, &GameStateEditPlay::OnDieComplete};
    GameStateGamePlay::OnEnterState(previous);
}

void GameStateEditPlay::OnLeaveState(GameStateDefine next) {
    // Undoes the subscription, so a death outside the test run does not ask the level manager to
    // stop it.
    ObjectManager::GetInstance()->GetPlayer()->DieCompleteEvent -= {this, &GameStateEditPlay::OnDieComplete};
    GameStateGamePlay::OnLeaveState(next);
}

// Makes the same call as the tool bar's stop command, so both ways of ending the run go through
// the level manager.
void GameStateEditPlay::OnDieComplete() { LevelManager::GetInstance()->PlayEditLevel(false); }

} // namespace Script
