/*
 * Carries the player through a run, from Start to the end of a death. Start hooks Step into the
 * fixed update; each Step first carries the player along with moving ground, then looks for a
 * cause of death and hands it to the animation control. Die hooks in DieUpdate beside Step, which
 * waits for the body to sink out of view and then raises DieCompleteEvent. Stop takes both hooks
 * out again and puts a fresh state in place, and Destroy goes through Stop first.
 */
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/timers/Timer.h"
#include "levels/LevelManager.h"
#include "objects/logic/player/AnimationControlBase.h"
#include "objects/logic/player/Player.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

void Player::Start() {
    _isDead = _isStoped = false;
    _playerController->Begin();
    if (_animationControl) {
        _animationControl->Start();
        _animationControl->Run(LevelManager::GetInstance()->GetLevelMode());
    }
    Timer::AddFixedUpdateEvent({this, &Player::Step});
    // A time more than a second old, left from an earlier death, would end the next wait at once,
    // without the player having left the view.
    _lastTimeAfterDeath.reset();
}

void Player::Stop() {
    _isStoped = true;
    _playerController->Halt();
    if (_animationControl) _animationControl->Stop();
    _playerController->RemoveMoveDirection(Direction::Left);
    _playerController->RemoveMoveDirection(Direction::Right);
    // The fresh state holds no weapon and takes the default speed level from the player's data, so
    // nothing picked up lasts beyond the run.
    _currentState = Make<PlayerState>(_playerController);
    _currentState->Reset(*_playerObjectData);
    Timer::RemoveFixedUpdateEvent({this, &Player::Step});
    Timer::RemoveFixedUpdateEvent({this, &Player::DieUpdate});
}

void Player::Destroy() {
    if (IsDestroyed()) return;
    // Stopping needs the model, which the base takes away.
    Stop();
    if (_animationControl) _animationControl->DestoyEvent();
    _animationControl = nullptr;
    Role::Destroy();
}

void Player::Revive() {
    _playerController->OnEnterPlayState();
    // Otherwise DieCompleteEvent could still come for a player who is already back.
    Timer::RemoveFixedUpdateEvent({this, &Player::DieUpdate});
}

// Takes over a saved state. The controller is switched only where the riding or attack state
// differs from the current one, so both must be compared before _currentState is replaced at the
// end.
void Player::InitState(Ptr<PlayerState> state, Ptr<PhysicsGunSettings> gunSettings) {
    if (state->RidingState != _currentState->RidingState)
        state->RidingState == PlayerRidingState::Plane ? _playerController->StartFly()
                                                       : _playerController->SetAsHumanoidState();
    if (state->AttackState != _currentState->AttackState) {
        switch (state->AttackState) {
        case WeaponStateDefine::Sword: _playerController->EnterCombatMode(); break;
        case WeaponStateDefine::Shoot: _playerController->EnterShootoutMode(gunSettings); break;
        default: _playerController->ExitCombatMode();
        }
    }
    SetPlayerSpeedLevel(state->SpeedLevel);
    _currentState = std::move(state);
}

void Player::MoveOutOfView() { SetPosition(-9999, -9999); }

void Player::OnGameStateChangedEvent(GameStateDefine state) {
    Role::OnGameStateChangedEvent(state);
    if (state == GameStateDefine::GamePlay) EnterGamePlayState();
}

void Player::EnterPlayState() { _playerController->OnEnterPlayState(); }

void Player::RestoreToPlay() {
    _playerController->OnEnterPlayState();
    _playerController->RestoreToPlay();
}

void Player::Step() {
    // Comes first, so that death is judged at the place to which the ground has carried the
    // player.
    GroundMovementUpdate();
    if (_isStoped || !_animationControl) return;
    CheckDie();
    _animationControl->CheckSpeedUp();
}

// If Step has already run in this frame, the offset is applied at once; otherwise it waits for
// Step. With the last step in frame 12, an offset for frame 12 moves the player now, and one for
// frame 13 is kept. If frame 13 has no step, it is dropped.
void Player::SetGroundMovement(int frameIndex, Vec3 offset) {
    if (_lastUpdateFrameIndex >= frameIndex) return CarryBy(offset);
    _saveGroundMovementFrameIndex = frameIndex;
    _saveGroundMovement = offset;
}

void Player::GroundMovementUpdate() {
    _lastUpdateFrameIndex = engine::Time::FrameCount();
    // A frame has several steps, and the movement belongs to one of them.
    if (std::exchange(_saveGroundMovementFrameIndex, -1) == _lastUpdateFrameIndex)
        CarryBy(_saveGroundMovement);
}

// The move is made whole or not at all: one solid hit on the way is enough to refuse it, and
// triggers do not count.
void Player::CarryBy(Vec3 offset) {
    const engine::QueryFilter solidGround{
        engine::Layers::Mask({PhysicsLayer::Ground, PhysicsLayer::OpenGround}), engine::Triggers::Ignore};
    std::array<engine::Hit, 1> hit;
    const Bounds box{GetPosition(), {0.5f, 0.75f, 0.5f}};
    if (engine::Physics::BoxCast(box, engine::Normalized(offset), glm::length(offset), hit, solidGround) == 0)
        SetPosition(GetPosition() + offset);
}

// Only names the cause; _isDead is set in Die. In Parkour, a player who is both left of the view
// and below zero counts as nipped, not fallen.
void Player::CheckDie() {
    if (_isDead) return;
    const Vec3 position = GetPosition();
    if (_currentLevelMode == LevelMode::Parkour &&
        position.x < _gameApplication->AppCamera()->GetViewBounds().x)
        _animationControl->CauseOfDeath(Death::nip);
    else if (position.y < 0)
        _animationControl->CauseOfDeath(Death::fall);
}

void Player::Die() {
    _isDead = true;
    DieEvent(this);
    Timer::AddFixedUpdateEvent({this, &Player::DieUpdate});
}

void Player::DieUpdate() {
    constexpr float kSecondsOutOfView = 1;
    if (!_lastTimeAfterDeath) {
        if (_gameApplication->AppCamera()->GetViewBounds().y > _container->Position().y)
            _lastTimeAfterDeath = engine::Time::Now();
    } else if (engine::Time::Now() - *_lastTimeAfterDeath > kSecondsOutOfView) {
        // Unhooked before the event, so that one death completes once. A body that leaves the view
        // at 10.0 completes on the first step after 11.0.
        Timer::RemoveFixedUpdateEvent({this, &Player::DieUpdate});
        DieCompleteEvent();
    }
}

} // namespace Script
