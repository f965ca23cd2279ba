#pragma once

#include "engine/render/ImageEffect.h"

namespace engine {

/// Fades the picture out towards its edges, so that whatever the frame cuts through ends softly.
class EdgeFade : public ImageEffect {
public:
    static void Describe(Type<EdgeFade>& type);

    /// How far in the fading reaches, as a share of the picture's shorter side.
    float width = 0.15f;

    void Apply(CameraImage& image) override;
};

} // namespace engine
