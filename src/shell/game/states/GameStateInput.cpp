/*
 * Routes gestures and keys to the state that can use them. For gestures, HandlerOf casts a state
 * to the interface wanted and yields null if the state lacks it, so an unsuitable gesture is
 * simply dropped. Keys pass the UI first and then go to the current state. _isDragFinger, shared
 * with OnMoveStage, decides whether drags move the view.
 */
#include "shell/game/GameManager.h"
#include "shell/game/states/GameState.h"
#include "shell/ui/UIModule.h"

namespace Script {

using enum GameStateDefine;

void GameState::OnDown(Vec2 point, int finger, Ref<SceneObject> selection) {
    // Finger 0 leaves the flag as it is, and any other finger turns it on. So finger 1 landing
    // beside finger 0 starts moving the view.
    if (!_isDragFinger) _isDragFinger = finger != 0;
    // A play state gets every finger, so one can attack while another jumps. The editor gets
    // finger 0 only.
    if (auto* play = HandlerOf<IPlayGestureHandler>(_currentState))
        play->OnDown(point, finger);
    else if (auto* editor = HandlerOf<IEditGestureHandler>(_currentState); editor && finger == 0)
        editor->OnDown(point, selection);
}

void GameState::OnUp(Vec2 point, int finger, Ref<SceneObject> selection) {
    // Lifting finger 0 keeps the flag, so the editor's toggle outlasts a one-finger drag. Lifting
    // finger 1 clears it.
    if (_isDragFinger) _isDragFinger = finger == 0;
    if (auto* play = HandlerOf<IPlayGestureHandler>(_currentState))
        play->OnUp(point, finger);
    else if (auto* editor = HandlerOf<IEditGestureHandler>(_currentState); editor && finger == 0)
        editor->OnUp(point, selection);
}

void GameState::OnTap(Vec2 point, int /*finger*/, Ref<SceneObject> selection) {
    if (auto* editor = HandlerOf<IEditGestureHandler>(_currentState)) editor->OnTap(point, selection);
}

void GameState::OnSecondaryTap(Vec2 point) {
    if (auto* editor = HandlerOf<IEditGestureHandler>(_currentState)) editor->OnSecondaryTap(point);
}

void GameState::OnDrag(GesturePhase phase, int finger, Ref<SceneObject> selection, Vec2 start, Vec2 current,
                       Vec2 delta) {
    if (_currentState != Edit && _currentState != MoveStage) return;
    // Looks up MoveStage itself, not the current state, so a second finger can move the view
    // without leaving Edit.
    if (auto* view = HandlerOf<IMoveGestureHandler>(MoveStage); view && _isDragFinger)
        view->OnDrag(phase, start, current, delta);
    // Independent of the check above. With finger 1 down, a drag of finger 0 reaches both the view
    // and the editor, while a drag of finger 1 reaches only the view.
    if (auto* editor = HandlerOf<IEditGestureHandler>(Edit); editor && finger == 0)
        editor->OnDrag(phase, selection, start, current, delta);
}

void GameState::OnHover(HoverPhase phase, Ref<SceneObject> selection, Vec2 point) {
    if (auto* editor = HandlerOf<IEditGestureHandler>(_currentState))
        editor->OnHover(phase, selection, point);
}

void GameState::OnLongPress(Vec2 point, Ref<SceneObject> selection, float elapsed) {
    if (auto* editor = HandlerOf<IEditGestureHandler>(_currentState))
        editor->OnLongPress(point, selection, elapsed);
}

void GameState::OnWheelScroll(float delta) {
    if (auto* editor = HandlerOf<IEditGestureHandler>(_currentState)) editor->OnWheelScroll(delta);
}

void GameState::OnKeyDown(const KeyboardInfo& info) {
    // False from the UI module means that the key goes no further.
    if (!info.GetIsModifier() && !RequireModule<UIModule>().OnKeyDown(info.DownKey)) return;
    if (_currentState == Empty) return;
    _current->OnKeyDown(info);
    // The check keeps a key listed once, even if its key-down is reported repeatedly.
    if (!_heldKeys.Contains(info.DownKey)) _heldKeys.push_back(info.DownKey);
}

void GameState::OnKeyUp(const KeyboardInfo& info) {
    if (!info.GetIsModifier() && !RequireModule<UIModule>().OnKeyUp(info.UpKey)) return;
    if (_currentState == Empty) return;
    _current->OnKeyUp(info);
    _heldKeys.Remove(info.UpKey);
}

void GameState::OnKeyHeld(const KeyboardInfo& info) {
    if (!info.GetIsModifier() && !RequireModule<UIModule>().OnKeyHeld(info.DownKey)) return;
    // EnterState empties the list on a change, so a key listed before it is not reported as held
    // until it goes down again.
    if (_currentState != Empty && _heldKeys.Contains(info.DownKey)) _current->OnKeyHeld(info);
}

} // namespace Script
