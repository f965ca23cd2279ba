#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

/// Lets bright things glow.
class Bloom : public ImageEffect {
public:
    static void Describe(Type<Bloom>& type);

    /// The brightness, from 0 to 1, at which glowing begins.
    float threshold = 0.6f;
    float intensity = 0.7f;

    void Apply(CameraImage& image) override;

private:
    Ptr<RenderTarget> _sample;
    Ptr<RenderTarget> _across;
    Ptr<RenderTarget> _glow;
};

} // namespace engine
