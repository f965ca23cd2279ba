#pragma once

#include "core/camera/CameraControllerBase.h"
#include "core/camera/GameCameraConfig.h"

namespace engine {
class RenderTarget;
}

namespace ZemCore {

class GameCameraBase;
class IEffectContainer;
class GameCameraEffectContainer;

/// The camera through which the stage is seen. It sits in a holder that effects shake, so its own position,
/// which is local to the holder, stays undisturbed.
class GameCamera : public GameApplicationModule {
public:
    GameCamera(GameApplication* application, Ptr<GameCameraConfig> config, Ref<engine::Camera> camera);

    /// After a change of zoom level or of the window's shape. The value is the size of the configured level:
    /// listeners read the actual one from `GetViewSize`.
    Event<float> CameraResizeEvent;
    Event<> CameraMoveEvent;
    Event<> ResetStartPointEvent;
    /// Where the camera stands at the start of the stage.
    Vec2 ViewStartPosition{};

    /// Levels count from 1; one that does not exist is ignored.
    void SetLevel(int level);
    int GetViewLevel() const;
    /// The highest level.
    int ViewLevels() const;
    /// Half the view's height, set without a level or an event.
    void SetViewSize(float size);
    float GetMinSize() const { return _config->ZoomSizeList.front(); }
    float GetMaxSize() const { return _config->ZoomSizeList.back(); }

    void MoveTo(Vec2 point);
    void Move(Vec2 delta);
    void DispatchMoveEvent() const { CameraMoveEvent(); }
    /// Puts the view's lower left corner on the stage's padding.
    void ResetCameraStartPoint();
    void SetViewStartPosition(Vec2 point);
    Vec3 GetPosition() const { return _cameraObject->LocalPosition(); }

    /// In world units.
    Vec2 GetViewSize() const;
    Vec2 GetViewSize(float size) const { return {2 * size * GetScreenRatio(), 2 * size}; }
    Rect GetViewBounds() const;
    float GetScreenRatio() const { return _screenSize.x / _screenSize.y; }
    Vec2 GetScreenSize() const { return _screenSize; }
    Vec2 GetHalfScreenSize() const { return _screenSize * 0.5f; }
    Vec2 GetScreenPixelDimensions() const;
    /// At depth 0.
    Vec3 GetPositionFromScreenPoint(Vec2 screenPoint) const;
    Vec3 GetScreenPointFromWorldPosition(Vec3 position) const;

    /// Does nothing if the camera has a `T`. An enabled one becomes current, without disabling the last.
    template <class T>
    void AddCameraController(bool enableImmediately) {
        if (!_cameraObject->GetComponent<T>()) Adopt(_cameraObject->AddComponent<T>(), enableImmediately);
    }
    /// Disables the current controller and makes the `T` current, if the camera has one.
    template <class T>
    void EnableCameraController(bool enabled) {
        if (const Ref<T> controller = _cameraObject->GetComponent<T>()) SwitchTo(controller, enabled);
    }
    /// Never removes the last `T`.
    template <class T>
    void RemoveCameraController() {
        const List<Ref<T>> all = _cameraObject->GetComponents<T>();
        if (all.Count() < 2) return;
        if (_controller == all[0]) _controller = all[1];
        all[0]->DestroyNow();
    }
    void DisableAllCameraController();

    void StartFollow(Link<IMove> target) { _controller->StartFollow(std::move(target)); }
    void Stop() { _controller->StopFollow(); }
    void Pause() { _controller->Pause(); }
    void Resume() { _controller->Resume(); }
    bool GetIsStartMove() const { return _controller->IsCameraMoving(); }
    void RefLineVisible() { _controller->RefLineVisible(); }
    float GetLeftViewLine() const { return _controller->GetLeftViewLine(); }
    Vec3 GetCameraSpeed() const { return {_controller->GetSpeed(), 0}; }

    const Ptr<GameCameraConfig>& GetConfig() const { return _config; }
    Ref<engine::Camera> GetCamera() const { return _camera; }
    Ref<SceneObject> GetCameraContainer() const { return _container; }
    Ptr<IEffectContainer> GetEffectContainer() const;
    /// Shows or hides the effects that travel with the camera: a tap's ring, the streaks of speed.
    void ShowEffects(bool shown) const;

    /// Renders into the target now and, if `continued`, until `StopRenderTexture`.
    void RenderTexture(Ptr<engine::RenderTarget> target, bool continued);
    void StopRenderTexture();
    /// Jolts the holder by up to `power` every `sustain` seconds, for `span` seconds.
    void Shake(float power, float span, float sustain);
    void StopShake();

private:
    void InitModule() override;
    void FollowDisplay();
    void Adopt(Ref<CameraControllerBase> controller, bool enabled);
    void SwitchTo(Ref<CameraControllerBase> controller, bool enabled);
    Task Shaking(float power, float span, float sustain);

    Ptr<GameCameraConfig> _config;
    Ref<engine::Camera> _camera;
    Ref<SceneObject> _cameraObject;
    Ref<SceneObject> _container;
    Ptr<GameCameraBase> _setting;
    Ref<CameraControllerBase> _controller;
    Ptr<GameCameraEffectContainer> _effectContainer;
    Vec2 _screenSize{1, 1};
    TaskHandle _shake;
};

} // namespace ZemCore
