/*
 * Moves the camera after each frame's updates: x eases towards the followed object, while y is a
 * stored height that changes with the object's vertical speed. StartFollow seeds that height, so
 * the first frame does not start from a stale one.
 */
#include "levels/stage/FreeCameraController.h"

#include "core/camera/GameCamera.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"

namespace Script {
namespace {

/// A rising player is held this share of the view's height above its centre.
constexpr float kHeadroom = 0.4f;

} // namespace

void FreeCameraController::StartFollow(Link<IMove> follow) {
    CameraControllerBase::StartFollow(follow);
    if (follow) _currentY = follow->GetPosition().y;
}

bool FreeCameraController::IsCameraMoving() const {
    return _followed && (_followed->GetHorizontalSpeed() != 0 || _followed->GetVerticalSpeed() != 0);
}

void FreeCameraController::OnLateFrame() {
    if (_paused || !_followed) return;
    const Vec3 camera = _gameCamera->GetPosition(), target = _followed->GetPosition();
    const float viewHeight = _gameCamera->GetViewSize().y;
    const float rise = _followed->GetVerticalSpeed();
    const Ptr<Player> player = ObjectManager::GetInstance()->GetPlayer();

    // With a view 10 high and the camera at y 5, a target rising past 9 takes over the height: at
    // 10 it gives 6.
    if (rise > 0 && target.y >= camera.y + kHeadroom * viewHeight)
        _currentY = target.y - kHeadroom * viewHeight;
    else if (rise < 0 && target.y <= _gameCamera->GetViewBounds().Center().y)
        _currentY = target.y;
    else if (rise == 0 && player && player->IsOnGround())
        _currentY = engine::Lerp(camera.y, player->GetPosition().y, VSmooth * engine::Time::Delta());
    // The floor is half the view: a view 10 high gives at least 5.
    _currentY = std::max(_currentY, viewHeight / 2);
    _gameCamera->MoveTo({engine::Lerp(camera.x, target.x, HSmooth * engine::Time::Delta()), _currentY});
}

} // namespace Script
