#pragma once

#include "shell/ui/MainUI.h"

namespace Script {

class FrameAnimation;

/// A glow under the finger, in the menus.
class TouchEffect : public MainUI {
public:
    Ref<FrameAnimation> AnimationFrame;

    static void Describe(engine::Type<TouchEffect>& type);

    int GetLayerIndex() const override { return UILayerIndex::kTop; }
    /// Puts the effect on a screen point and restarts it.
    void OnPointerDown(float x, float y);

protected:
    void OnInited() override;
    void OnEmptyState() override { SetVisible(true); }
    void OnEditState() override { SetVisible(false); }
    void OnFrame() override;

private:
    void Park();
};

} // namespace Script
