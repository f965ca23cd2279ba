/*
 * Fades a camera's picture towards its edges by filtering it through one material, shared through
 * RunState, whose reach is set anew on each Apply.
 */
#include "engine/render/EdgeFade.h"

#include "engine/base/Run.h"

namespace engine {
namespace {

// The picture is premultiplied, so scaling all four channels fades it towards clear.
constexpr const char* kFade = R"(uniform float reachX, reachY;
vec4 Shade() {
    vec2 inside = min(uv, 1.0 - uv) / vec2(reachX, reachY);
    return texture(image, uv) * smoothstep(0.0, 1.0, min(inside.x, inside.y));
})";

struct FadeMaterial {
    Ptr<Material> fade = Make<Material>(Make<Shader>());

    FadeMaterial() {
        fade->shader->source = {kFade};
        // Blending would let the unfaded picture underneath show through.
        fade->blend = Blend::Replace;
    }
};

} // namespace

void EdgeFade::Describe(Type<EdgeFade>& type) { type.Field("width", &EdgeFade::width); }

void EdgeFade::Apply(CameraImage& image) {
    if (width <= 0) return;
    const Ptr<Material>& fade = RunState<FadeMaterial>().fade;
    const Vec2 size = image.Size();
    // A width of 0.15 on 1920 by 1080 reaches 162 pixels, which is 0.084 of the width and 0.15 of
    // the height.
    const float reach = width * std::min(size.x, size.y);
    fade->floats = {{"reachX", reach / size.x}, {"reachY", reach / size.y}};
    image.Filter(fade);
}

} // namespace engine
