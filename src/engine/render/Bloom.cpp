/*
 * Makes bright parts of a camera's picture glow. A small copy of the picture is blurred sideways,
 * then upwards, and the result is added to the full picture. Both blurs share one material, whose
 * numbers are set anew before each pass.
 */
#include "engine/render/Bloom.h"

#include "engine/base/Run.h"

namespace engine {
namespace {

/// The glow is worked out at this height whatever the display's, which keeps its reach and its cost the same.
constexpr int kRows = 135;

// The weights add up to 1, so blurring alone keeps the brightness. The threshold is subtracted per
// channel: at 0.6, a channel of 0.9 gives 0.3.
constexpr const char* kBlur = R"(uniform float stepX, stepY, threshold, gain;
vec3 Bright(float offset) {
    return max(texture(image, uv + vec2(stepX, stepY) * offset).rgb - threshold, 0.0);
}
vec4 Shade() {
    vec3 sum = Bright(0.0) * 0.2 + (Bright(1.4) + Bright(-1.4)) * 0.26 + (Bright(3.3) + Bright(-3.3)) * 0.11
             + (Bright(5.2) + Bright(-5.2)) * 0.03;
    return vec4(sum * gain, 0.0);
})";

struct BloomMaterials {
    Ptr<Material> blur = Make<Material>(Make<Shader>());
    Ptr<Material> add = Make<Material>();

    BloomMaterials() {
        blur->shader->source = {kBlur};
        blur->blend = Blend::Replace;
        add->blend = Blend::Additive;
    }

    void Blur(const Ptr<RenderTarget>& from, Ptr<RenderTarget>& to, Vec2 step, float threshold, float gain) {
        if (!to || to->Size() != from->Size()) to = Make<RenderTarget>(from->Size());
        // Turns a step in pixels into texture coordinates: {1, 0} at a width of 240 gives 1/240
        // and 0.
        blur->floats = {{"stepX", step.x / to->Width()},
                        {"stepY", step.y / to->Height()},
                        {"threshold", threshold},
                        {"gain", gain}};
        CameraImage(to, to->Size()).Cover(from, blur);
    }
};

} // namespace

void Bloom::Describe(Type<Bloom>& type) {
    type.Field("threshold", &Bloom::threshold).Field("intensity", &Bloom::intensity);
}

void Bloom::Apply(CameraImage& image) {
    BloomMaterials& materials = RunState<BloomMaterials>();
    // A 1920 by 1080 picture gives a sample of 240 by 135.
    image.CopyTo(_sample, {Clamp(image.Size().x * kRows / image.Size().y, 1, 8 * kRows), kRows});
    materials.Blur(_sample, _across, {1, 0}, threshold, 1);
    // The first pass has already taken the threshold off; doing it again would cut the glow's soft
    // edges.
    materials.Blur(_across, _glow, {0, 1}, 0, intensity);
    image.Cover(_glow, materials.add);
}

} // namespace engine
