/*
 * Passes input on while the player lives: jumps and movement go to the physics controller, attacks
 * and digging to the current state. For jumps and attacks the matching event is raised afterwards,
 * so listeners run once the input has been handled.
 */
#include "objects/logic/player/Player.h"
#include "physics/player/PlayerController.h"

namespace Script {

void Player::Jump() {
    // Set before the death check, as in JumpEnd, so that a button released while dead does not
    // still count as held after a revival.
    _isJumpHeld = true;
    if (_isDead) return;
    _playerController->OnTouchDown();
    ProcessJumpEvent();
}

void Player::JumpEnd() {
    _isJumpHeld = false;
    if (_isDead) return;
    _playerController->OnTouchUp();
    ProcessJumpEndEvent();
}

void Player::Attack() {
    if (_isDead) return;
    _currentState->Attack();
    ProcessAttackEvent();
}

void Player::AttackEnd() {
    if (_isDead) return;
    _currentState->AttackEnd();
    ProcessAttackEndEvent();
}

void Player::SetDigDirection(Direction direction) {
    if (!_isDead) _currentState->SetDigDirection(direction);
}

void Player::CancelDigDirection(Direction direction) {
    if (!_isDead) _currentState->CancelDirDirection(direction);
}

void Player::SetMoveDirection(Direction direction) {
    if (!_isDead) _playerController->AddMoveDirection(direction);
}

void Player::CancelMoveDirection(Direction direction) {
    if (!_isDead) _playerController->RemoveMoveDirection(direction);
}

} // namespace Script
