#pragma once

#include "engine/ui/Text.h"

namespace engine {

/// Writes the frame rate, the longest frame and the draw calls into a label, twice a second.
class FrameRateOverlay : public Component {
public:
    Ref<Text> label;

    static void Describe(Type<FrameRateOverlay>& type) { type.Field("label", &FrameRateOverlay::label); }

protected:
    void OnFrame() override;

private:
    int _frames = 0;
    float _elapsed = 0, _longest = 0;
};

} // namespace engine
