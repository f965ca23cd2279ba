/*
 * Applies a camera configuration to an engine camera and keeps the zoom level. InitCamera sets the
 * clipping planes, zoom, rotation and position in one pass, and later zoom changes go through
 * SetViewLevel or SetViewSize.
 */
#include "core/camera/GameCameraBase.h"

#include "core/application/CoreException.h"
#include "engine/render/Camera.h"

namespace ZemCore {

GameCameraBase::GameCameraBase(Ref<engine::Camera> camera, Ptr<GameCameraConfig> config, bool orthographic)
    : _camera(camera), _config(std::move(config)) {
    _camera->orthographic = orthographic;
}

// Runs from OnMade rather than the constructor, so SetPosition reaches the override that holds a
// flat camera at its fixed depth.
void GameCameraBase::InitCamera() {
    const GameCameraConfig& config = *_config;
    // Equal planes are refused too, before anything on the camera is changed.
    if (config.ClippingPlaneNear >= config.ClippingPlaneFar)
        throw CoreException("camera far clipping plane can not less than near!");
    _camera->nearPlane = config.ClippingPlaneNear;
    _camera->farPlane = config.ClippingPlaneFar;
    SetViewLevel(config.CurrentLevel);
    SetRotation({config.RotationX, config.RotationY, config.RotationZ});
    SetPosition({config.PositionX, config.PositionY, config.PositionZ});
}

void GameCameraBase::SetPosition(Vec3 position) {
    _position = position;
    _camera->Owner()->SetLocalPosition(position);
}

void GameCameraBase::SetRotation(Vec3 degrees) { _camera->Owner()->SetLocalEuler(degrees); }

void GameCameraBase::SetViewLevel(int level) {
    _viewLevel = level;
    // SizeOf clamps the level to the list: with three sizes, level 5 uses the third, while
    // _viewLevel stays 5.
    SetViewSize(_config->SizeOf(level));
}

float GameCameraBase::GetViewSize() const {
    return _camera->orthographic ? _camera->size : _camera->fieldOfView;
}

void GameCameraBase::SetViewSize(float size) {
    (_camera->orthographic ? _camera->size : _camera->fieldOfView) = size;
}

} // namespace ZemCore
