/*
 * Ties a controller to its GameCamera and the camera's object before OnInited, which may use both.
 */
#include "core/camera/CameraControllerBase.h"

#include "core/camera/GameCamera.h"

namespace ZemCore {

void CameraControllerBase::Init(GameCamera* gameCamera) {
    _gameCamera = gameCamera;
    _camera = Owner();
    OnInited();
}

void CameraControllerBase::OnMove() { _gameCamera->DispatchMoveEvent(); }

} // namespace ZemCore
