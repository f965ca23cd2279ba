/*
 * Keeps the runner's model at a steady place on the screen while the body moves by its own
 * physics. Each late frame either sets the model from the camera or, once the body has dropped
 * behind the left edge, runs a chase. _isChasingCamera selects between the two, and _modelX
 * carries the model's progress from frame to frame.
 */
#include "core/camera/GameCamera.h"
#include "physics/player/PlayerController.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/StageConfigData.h"

namespace Script {

namespace {

using engine::Time;

/// How far the body may fall behind the camera's line before it chases.
constexpr float kChaseSlack = 0.25f;

} // namespace

void PlayerController::CalcCameraOffset() {
    if (!_gameCamera) return;
    const auto stage =
        DataConfigManager::GetInstance()->GetConfigData<StageConfigData>(ConfigDataName::StageData);
    // With a view 16 wide and a trigger offset of 5 this gives 3, so the model stands about 3 left
    // of the camera's centre.
    _cameraOffset = _gameCamera->GetViewSize().x / 2 - stage->TriggerCameraMoveOffset;
}

void PlayerController::OnLateFrame() {
    if (!_isStarted || _isPaused) return;
    const float halfHeight = Height() / 2;
    // Tests where the capsule's top will be after the next step: with a height of 2 and a limit of
    // 10, the centre is held at 9.
    if (Position().y + Velocity().y * Time::FixedDelta() + halfHeight >= _maxHeight)
        SetY(_maxHeight - halfHeight);
    if (!IsCarriedByCamera()) return;

    if (!_isChasingCamera) {
        if (_gameCamera->GetLeftViewLine() - Position().x <= kChaseSlack) return PlaceModel(ModelPlace());
        _isChasingCamera = true;
        ResetBodyLocalPosition();
    }
    if (_isIdle || engine::Approximately(_currentVelocity.x, 0)) return ResetBodyLocalPosition();
    // The cap keeps a hurrying model from passing its place on the screen.
    PlaceModel(
        std::min(_modelX + _speed * Time::Delta() * _speedRate * _settings->speedUpRate, ModelPlace()));
}

bool PlayerController::IsCarriedByCamera() const {
    return _isStarted && !_isPaused && IsParkour() && !_isSliding && _gameCamera &&
           _gameCamera->GetIsStartMove();
}

void PlayerController::OnCameraMoved() {
    // The camera may move after this component in a frame, and the window may change its shape during a run.
    if (Time::InStep() || _isChasingCamera || !IsCarriedByCamera()) return;
    CalcCameraOffset();
    PlaceModel(ModelPlace());
}

float PlayerController::ModelPlace() const {
    return _gameCamera->GetPosition().x - _cameraOffset - _speed * Time::FixedDelta();
}

void PlayerController::PlaceModel(float x) {
    _modelX = x;
    if (!_body) return;
    const Vec3 position = _body->Position();
    _body->SetPosition({x - Owner()->DrawOffset().x, position.y, position.z});
}

void PlayerController::ResetBodyLocalPosition() {
    _modelX = Position().x;
    if (_body) _body->SetLocalPosition(_body->LocalPosition() * Vec3(0, 1, 1));
}

void PlayerController::ChaseCamera() {
    const float stride = _speed * Time::FixedDelta();
    const float goal = _gameCamera->GetLeftViewLine() + 2 * stride;
    Vec3 target = Position();
    // Adds only the surplus over normal pace: a stride of 0.05 at a speedUpRate of 1.5 gains 0.025
    // when _speedRate is 1.
    target.x += stride * (_settings->speedUpRate - 1) * _speedRate;
    if (target.x > goal) {
        _isChasingCamera = false;
        target.x = goal;
    }
    Owner()->SetPosition(target);
}

} // namespace Script
