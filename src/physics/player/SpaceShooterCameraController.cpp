/*
 * Scrolls the camera at the running speed and follows the player vertically outside a middle band
 * of the screen.
 */
#include "physics/player/SpaceShooterCameraController.h"

#include "core/camera/GameCamera.h"
#include "physics/player/PlayerController.h"

namespace Script {

void SpaceShooterCameraController::OnLateFrame() {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (_paused || !player || !player->IsGameStarted() || !player->IsShooterMode()) return;
    _gameCamera->Move({player->GetCurrentRunSpeed() * engine::Time::Delta(), 0});

    const PhysicsShooterModeSettings& settings = player->ShooterModeSettings();
    // As a share of the screen height, 540 of 1080 pixels is 0.5, so the boundaries suit every
    // resolution.
    const float height = _gameCamera->GetScreenPointFromWorldPosition(player->Position()).y /
                         _gameCamera->GetScreenPixelDimensions().y;
    if (height >= settings.bottomBoundary && height <= settings.topBoundary) return;

    const Vec3 direction{0, height > settings.topBoundary ? 1 : -1, 0};
    const Vec3 move = direction * settings.verticalFollowSpeed * engine::Time::Delta();
    // If ground refuses this move, the camera still moves and the player drifts back towards the
    // band.
    player->MoveInShooterMode(player->Position() + move, direction);
    _gameCamera->Move(move);
}

} // namespace Script
