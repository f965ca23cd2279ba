#pragma once

#include "core/camera/IMove.h"

namespace ZemCore {

class GameCamera;

/// A component of the camera's object that moves the camera by itself.
class CameraControllerBase : public engine::Component {
public:
    void Init(GameCamera* gameCamera);

    virtual bool IsCameraMoving() const = 0;
    /// Shows or hides the controller's tuning lines.
    virtual void RefLineVisible() {}
    virtual Vec2 GetSpeed() const { return {}; }
    virtual float GetLeftViewLine() const { return 0; }
    virtual void StartFollow(Link<IMove> target) { _followed = std::move(target); }
    virtual void StopFollow() { _followed = nullptr; }
    virtual void Pause() { _paused = true; }
    virtual void Resume() { _paused = false; }

protected:
    virtual void OnInited() {}
    virtual void OnMove();

    GameCamera* _gameCamera = nullptr;
    Ref<SceneObject> _camera;
    Link<IMove> _followed;
    bool _paused = false;
};

} // namespace ZemCore
