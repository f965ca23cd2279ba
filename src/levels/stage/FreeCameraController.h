#pragma once

#include "core/camera/CameraControllerBase.h"

namespace Script {

/// The camera of Free levels. It trails the player sideways, and follows upwards only near the top of the
/// view or once the player has landed.
class FreeCameraController : public CameraControllerBase {
public:
    /// How keenly it follows, per second.
    float HSmooth = 3;
    float VSmooth = 3;

    void StartFollow(Link<IMove> follow) override;
    bool IsCameraMoving() const override;

protected:
    void OnLateFrame() override;

private:
    float _currentY = 0;
};

} // namespace Script
