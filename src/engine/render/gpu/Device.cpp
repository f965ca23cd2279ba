/*
 * Turns draw lists into OpenGL calls, with one program, blend mode and clip set up for each batch
 * that is drawn. Draw uploads the whole list, works out which reduced copies each texture needs,
 * and then prepares and draws the batches in list order. The vertex array and the two buffers
 * bound in the constructor stay bound, so later uploads and draws rely on them without naming
 * them. Cover goes through Draw as well, while Clear and Copy work on the framebuffers directly.
 */
#include "engine/render/gpu/Device.h"

#include "engine/base/Time.h"
#include "engine/render/gpu/Window.h"

#include <epoxy/gl.h>

namespace engine::gpu {
namespace {

// One small program for each usual case: a software driver pays for every instruction at every pixel.
constexpr const char* kFlat = "vec4 Shade() { return tint; }";
// The bias picks the sharper of two reduced copies.
constexpr const char* kTextured = "vec4 Shade() { return texture(image, uv, -0.5) * tint; }";
// Colours are already multiplied by alpha, so the glow is scaled by alpha and capped at it. With
// alpha 0.5, red 0.2 and intensity 1, red becomes 0.7 and is cut to 0.5.
constexpr const char* kWhitened = R"(uniform float _EmissionIntensity;
vec4 Shade() {
    vec4 color = texture(image, uv, -0.5) * tint;
    return vec4(min(color.rgb + _EmissionIntensity * color.a, color.a), color.a);
})";

void SetBlend(Blend blend) {
    if (blend == Blend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source factor is one because colours arrive multiplied by alpha. Alpha adds up the same
    // way in both modes: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void SetClip(const std::optional<Rect>& clip, Vec2i size) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Vec2i low = glm::round(glm::clamp(clip->Min(), Vec2(0), Vec2(size)));
    // Clamped from `low`, so the size is never negative, which glScissor rejects. On a surface 100
    // wide, a clip from 120 to 150 gives 100 and 100, an empty box.
    const Vec2i high = glm::round(glm::clamp(clip->Max(), Vec2(low), Vec2(size)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Types other than float are normalised, so a colour byte of 255 reads as 1.0. The pointer
    // refers to the array buffer bound at this moment, so that must be bound first.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

} // namespace

Device::Device() : _white(Make<Texture>(Picture({1, 1}, {255, 255, 255, 255}))) {
    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
}

Device* Device::IfOpen() { return Window::Get().device.get(); }

Device& Device::Get() {
    Window& window = Window::Get();
    if (!window.device) window.Open();
    return *window.device;
}

void Device::Bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.target ? FramebufferOf(*surface.target) : 0);
    glViewport(0, 0, surface.size.x, surface.size.y);
    // Clears and blits obey the scissor too, so a clip left by an earlier batch would cut them.
    glDisable(GL_SCISSOR_TEST);
}

void Device::Clear(const Surface& surface, Color color) {
    Bind(surface);
    // The window has no alpha, so it shows the colour whole.
    const float alpha = surface.target ? color.a : 1;
    glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const Surface& surface, const DrawList& list, const Mat4& toClip) {
    if (list.IsEmpty()) return;
    Bind(surface);
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    // The copies of each picture that the whole list samples, so that none is made again part way through.
    _sampled.clear();
    // A texture drawn at halving 0 by one batch and 2 by another is asked for as 0 to 2 both
    // times. Batches without a texture share an entry under null, so the lookup below always finds
    // one.
    for (const DrawList::Batch& batch : list.Batches()) {
        const Halvings drawn = HalvingsDrawn(list, batch, toClip, surface.size);
        const auto known = std::ranges::find(_sampled, batch.texture.Get(), &Sampled::texture);
        if (known == _sampled.end())
            _sampled.push_back({batch.texture.Get(), drawn});
        else
            known->halvings = known->halvings.With(drawn);
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        // Sampling the target being drawn to is undefined in OpenGL. The null test keeps
        // untextured batches on the window, where both sides are null.
        if (batch.texture && batch.texture == surface.target) continue;
        const Halvings halvings =
            std::ranges::find(_sampled, batch.texture.Get(), &Sampled::texture)->halvings;
        if (decodesAside && !HasItsPictures(batch, halvings)) {
            ++batchesLeftOut;
            continue;
        }
        Prepare(batch, toClip, halvings);
        // Comes after Prepare, which makes the texture's slot and sets the blend mode anew for
        // each batch, so this override does not outlast its batch.
        if (IsOpaque(list, batch)) SetBlend(Blend::Replace);
        SetClip(batch.clip, surface.size);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
}

bool Device::IsOpaque(const DrawList& list, const DrawList::Batch& batch) {
    // Its texture was bound, and so made, as the batch was prepared.
    if (!batch.texture || (batch.material && !batch.material->IsPlain()) || !batch.texture->_slot->opaque)
        return false;
    return std::ranges::all_of(list.Indices().subspan(batch.firstIndex, batch.indexCount),
                               [&](std::uint32_t index) { return list.Vertices()[index].color.a == 255; });
}

Program& Device::ProgramFor(const DrawList::Batch& batch) {
    std::string source = batch.texture ? kTextured : kFlat;
    if (batch.material && batch.material->HasOwnProgram())
        source = fmt::format("{}", fmt::join(batch.material->shader->source, "\n"));
    else if (batch.material && batch.material->Emission() != 0)
        source = kWhitened;
    // Keyed by the source text, so materials with equal sources share one program, built only on
    // the first miss.
    return _programs.try_emplace(source, source).first->second;
}

void Device::Prepare(const DrawList::Batch& batch, const Mat4& toClip, Halvings halvings) {
    Program& program = ProgramFor(batch);
    program.Use();
    program.Set("toClip", toClip);
    BindTexture(batch.texture ? *batch.texture : *_white, 0, halvings);
    SetBlend(batch.material ? batch.material->blend : Blend::Alpha);
    if (!batch.material) return;

    program.Set("time", Time::Now());
    for (const auto& [name, value] : batch.material->floats) program.Set(name, value);
    for (const auto& [name, color] : batch.material->colors)
        program.Set(name, Vec4(color.r, color.g, color.b, color.a));
    int unit = 0;
    // Unit 0 holds the batch's own picture, so these start at 1. No halvings are passed, which
    // asks for every copy.
    for (const auto& [name, texture] : batch.material->textures) {
        BindTexture(texture ? *texture : *_white, ++unit);
        program.Set(name, unit);
    }
}

void Device::Cover(const Surface& surface, const Ptr<Texture>& texture, const Ptr<Material>& material) {
    DrawList list;
    list.Use(texture, material);
    // With an identity matrix, this quad from -1 to 1 fills clip space. The material must not be
    // null, as its colour is the tint.
    list.AddQuad(Mat4(1), {-1, -1, 2, 2}, {0, 0, 1, 1}, Rgba::From(material->color));
    Draw(surface, list, Mat4(1));
}

void Device::Copy(const Surface& from, const RenderTarget& to) {
    Bind(from);
    // Bind set both the read and the draw framebuffer, and only the draw side moves here, so
    // `from` is still the one read.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FramebufferOf(to));
    glBlitFramebuffer(0, 0, from.size.x, from.size.y, 0, 0, to.Width(), to.Height(), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

} // namespace engine::gpu
