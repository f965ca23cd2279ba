#pragma once

#include "core/camera/CameraControllerBase.h"

namespace Script {

/// Scrolls a Shooter level at the player's speed, and up or down while the player keeps near an edge.
class SpaceShooterCameraController : public CameraControllerBase {
public:
    bool IsCameraMoving() const override { return false; }

protected:
    void OnLateFrame() override;
};

} // namespace Script
