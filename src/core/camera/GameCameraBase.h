#pragma once

#include "core/camera/GameCameraConfig.h"

namespace ZemCore {

/// Sets a camera up from its configuration, and keeps its zoom level.
class GameCameraBase : public Counted {
public:
    virtual Vec3 GetPosition() const { return _position; }
    virtual void SetPosition(Vec3 position);
    virtual void SetRotation(Vec3 degrees);

    int ViewLevel() const { return _viewLevel; }
    void SetViewLevel(int level);
    /// Half the height of a flat view; the field of view, in degrees, of a perspective one.
    float GetViewSize() const;
    void SetViewSize(float size);

protected:
    GameCameraBase(Ref<engine::Camera> camera, Ptr<GameCameraConfig> config, bool orthographic);
    void OnMade() override { InitCamera(); }

private:
    void InitCamera();

    Ref<engine::Camera> _camera;
    Ptr<GameCameraConfig> _config;
    Vec3 _position{};
    int _viewLevel = 0;
};

/// A flat view from a fixed depth.
class GameCamera2D : public GameCameraBase {
public:
    static constexpr float Z_POS = -10;

    GameCamera2D(Ref<engine::Camera> camera, Ptr<GameCameraConfig> config)
        : GameCameraBase(camera, config, true) {
        config->PositionZ = Z_POS;
    }

    void SetPosition(Vec3 position) override { SetPosition(Vec2(position)); }
    void SetPosition(Vec2 position) { GameCameraBase::SetPosition({position, Z_POS}); }
};

class GameCamera3D : public GameCameraBase {
public:
    GameCamera3D(Ref<engine::Camera> camera, Ptr<GameCameraConfig> config)
        : GameCameraBase(camera, config, false) {}
};

} // namespace ZemCore
