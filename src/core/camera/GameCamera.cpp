/*
 * Owns the stage's camera, its zoom, its movement and its effects. InitModule hangs the camera
 * under a holder, builds the setting that keeps the zoom, and adds the first controller, to which
 * the following calls are passed on. MoveTo sets the camera's local position and raises
 * CameraMoveEvent, while Shaking moves only the holder. FollowDisplay checks the window's size at
 * each update and reports a change through CameraResizeEvent.
 */
#include "core/camera/GameCamera.h"

#include "core/application/GameApplication.h"
#include "core/camera/CameraController.h"
#include "core/camera/GameCameraBase.h"
#include "core/camera/GameCameraEffectContainer.h"
#include "core/stage/Stage.h"
#include "core/timers/Timer.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace ZemCore {

GameCamera::GameCamera(GameApplication* application, Ptr<GameCameraConfig> config, Ref<engine::Camera> camera)
    : GameApplicationModule(application, config), _config(config), _camera(camera) {}

void GameCamera::InitModule() {
    if (!_camera) _camera = engine::Camera::Main();
    if (!_camera) _camera = SceneObject::Create("GameCameraConfigData")->AddComponent<engine::Camera>();
    _cameraObject = _camera->Owner();
    _container = SceneObject::Create("CameraContainer");
    _cameraObject->SetParent(_container, engine::Keep::Local);

    // The order matters from here on: a new controller asks for the view's size in OnInited, which
    // needs both the setting and the display's proportions.
    if (_config->Type == 0)
        _setting = Make<GameCamera2D>(_camera, _config);
    else
        _setting = Make<GameCamera3D>(_camera, _config);
    FollowDisplay();
    // Enabling it makes it current. StartFollow, Pause and the other forwarding calls use
    // _controller without a null check.
    AddCameraController<CameraController>(true);
    _effectContainer = Make<GameCameraEffectContainer>(_cameraObject);
    Timer::AddUpdateEvent({this, &GameCamera::FollowDisplay});
}

void GameCamera::FollowDisplay() {
    const Vec2 size = engine::Display::Size();
    // A size of zero, as a minimised window may report, is skipped. The last good size stays, and
    // GetScreenRatio never divides by zero.
    if (size == _screenSize || size.x <= 0 || size.y <= 0) return;
    _screenSize = size;
    CameraResizeEvent(_config->Size());
}

void GameCamera::SetLevel(int level) {
    if (level < 0 || level > _config->ZoomSizeList.Count()) return;
    // The size changes before the event, so listeners that call GetViewSize get the new one.
    _setting->SetViewLevel(level);
    CameraResizeEvent(_config->Size());
}

int GameCamera::GetViewLevel() const { return _setting->ViewLevel(); }

int GameCamera::ViewLevels() const { return _config->ZoomSizeList.Count(); }

void GameCamera::SetViewSize(float size) { _setting->SetViewSize(size); }

void GameCamera::MoveTo(Vec2 point) {
    // The depth is kept, since a point carries only x and y.
    _cameraObject->SetLocalPosition({point, GetPosition().z});
    CameraMoveEvent();
}

void GameCamera::Move(Vec2 delta) {
    if (delta != Vec2()) MoveTo(Vec2(GetPosition()) + delta);
}

void GameCamera::ResetCameraStartPoint() {
    const StageConfig& stage = CurrentStageConfig();
    // With a view of 20 by 10 and padding of 2 and 1, the camera's centre goes to (8, 4) and the
    // view's lower left corner to (-2, -1).
    SetViewStartPosition(GetViewSize() * 0.5f - Vec2(stage.StageLeftPad(), stage.StageBottomPad));
    ResetStartPointEvent();
}

void GameCamera::SetViewStartPosition(Vec2 point) {
    ViewStartPosition = point;
    MoveTo(point);
}

Vec2 GameCamera::GetViewSize() const { return GetViewSize(_setting->GetViewSize()); }

// Uses the world position, so the bounds include a shake's jolt, which GetPosition leaves out. A
// camera at (8, 4) with a view of 16 by 10 gives a corner at (0, -1).
Rect GameCamera::GetViewBounds() const {
    const Vec2 size = GetViewSize();
    const Vec2 corner = Vec2(_cameraObject->Position()) - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 GameCamera::GetScreenPixelDimensions() const { return _camera->PixelSize(); }

Vec3 GameCamera::GetPositionFromScreenPoint(Vec2 screenPoint) const {
    return {Vec2(_camera->ScreenToWorld(screenPoint)), 0};
}

Vec3 GameCamera::GetScreenPointFromWorldPosition(Vec3 position) const {
    return _camera->WorldToScreen(position);
}

void GameCamera::Adopt(Ref<CameraControllerBase> controller, bool enabled) {
    // Init comes before enabling, so the controller has its camera before its frame callbacks can
    // run.
    controller->Init(this);
    controller->SetEnabled(enabled);
    if (enabled) _controller = controller;
}

void GameCamera::SwitchTo(Ref<CameraControllerBase> controller, bool enabled) {
    // The old controller is disabled first, so switching to the one already current still ends in
    // the state asked for. The new one becomes current even if it is left disabled.
    _controller->SetEnabled(false);
    _controller = controller;
    _controller->SetEnabled(enabled);
}

// The current controller stays in _controller, so forwarded calls still reach it.
void GameCamera::DisableAllCameraController() {
    for (const auto& controller : _cameraObject->GetComponents<CameraControllerBase>())
        controller->SetEnabled(false);
}

void GameCamera::RenderTexture(Ptr<engine::RenderTarget> target, bool continued) {
    _camera->target = std::move(target);
    _camera->Render();
    if (!continued) StopRenderTexture();
}

void GameCamera::StopRenderTexture() { _camera->target = nullptr; }

void GameCamera::Shake(float power, float span, float sustain) {
    _shake = _gameApplication->GetTaskExecutor()->StartTask(Shaking(power, span, sustain));
}

Task GameCamera::Shaking(float power, float span, float sustain) {
    // Each round costs the wait plus one frame. With a span of 0.5, a wait of 0.1 and frames of
    // 0.02, the timer runs 0, 0.12, 0.24, 0.36, 0.48, which makes five jolts.
    for (float timer = 0; timer < span; timer += engine::Time::Delta() + sustain) {
        const Vec3 jolt{engine::Random::Range(-power, power), engine::Random::Range(-power, power), 0};
        _container->SetPosition(_container->Position() + jolt);
        co_await engine::Seconds(sustain);
        // Back to the origin after each jolt, so that jolts do not add up and carry the view away.
        _container->SetPosition({});
    }
    _shake = nullptr;
}

void GameCamera::StopShake() {
    _shake.Stop();
    // The task may have been stopped between a jolt and its reset, so the holder is put back here.
    _container->SetPosition({});
}

Ptr<IEffectContainer> GameCamera::GetEffectContainer() const { return _effectContainer; }

void GameCamera::ShowEffects(bool shown) const { _effectContainer->SetVisible(shown); }

} // namespace ZemCore
