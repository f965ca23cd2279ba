#pragma once

#include "core/Prelude.h"

namespace Script {

/// While it is enabled, leaves fading after-images of the meshes on and below its object. It starts disabled.
class MotionTrail : public engine::Component {
public:
    /// Seconds that an image takes to fade, and between two images.
    float duration = 0.5f;
    float interval = 0.1328f;
    float alpha = 1;
    float xOffset = 0;
    bool isBackground = false;

    void SetParams(float fadeTime, float spacing, float opacity, float offset, bool behind);

protected:
    void OnAttached() override { SetEnabled(false); }
    void OnFrame() override;

private:
    void TakeSnapshot();
};

} // namespace Script
