#pragma once

#include "shell/game/GameModuleBase.h"

namespace engine {
class Camera;
class RenderTarget;
} // namespace engine

namespace Script {

class Player;

/// Shows the runner, dressed as asked, to a camera of its own while a screen needs it. The runner is taken
/// out of the level's view, and the camera draws into `Target`, which the screens' mirror images show.
class DrassingMirror : public GameModuleBase {
public:
    static constexpr float kOrthographicSize = 1.75f;
    static constexpr Vec3 kCameraOffset{0.25f, 0.9f, -2};

    Ptr<Player> player;
    Ref<engine::Camera> camera;
    Quat bodyRotaionStore{1, 0, 0, 0};
    bool isInitial = false;

    void OpenMirror(int roleId, const List<int>& clothesIds, const std::string& animationName);
    /// In the account's own role and outfit.
    void OpenMirror();
    /// The account's own role and outfit, without moving the camera.
    void ResetClothes(const std::string& animationName);
    void CloseMirror();
    void ResetRotation();
    void SetRotation(Vec3 euler);
    /// Turns the body about its own axes.
    void RotateRole(Vec3 euler);
    void SetRoleRotaion(float x, float y, float z, float w);
    void InitPostion();

    /// What the camera films; the same texture for the whole run.
    const Ptr<engine::RenderTarget>& Target();

private:
    Ref<SceneObject> Body() const;
    void PlaceCamera();

    Ptr<engine::RenderTarget> _target;
};

} // namespace Script
