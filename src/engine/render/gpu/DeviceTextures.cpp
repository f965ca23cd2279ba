#include "engine/render/gpu/Device.h"

#include <epoxy/gl.h>

namespace engine::gpu {
namespace {

/// Atlases leave enough room around a sprite for this many halvings.
constexpr int kReductions = 2;

std::vector<Rgba> Premultiplied(std::span<const Rgba> pixels) {
    std::vector<Rgba> result(pixels.begin(), pixels.end());
    for (Rgba& pixel : result) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return result;
}

void Unpremultiply(Picture& picture) {
    for (Rgba& pixel : picture.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
    }
}

} // namespace

TextureSlot::~TextureSlot() {
    if (device.expired()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

const TextureSlot& Device::SlotOf(const Texture& texture) {
    if (texture._slot && !texture._slot->device.expired()) return *texture._slot;

    TextureSlot& slot = *(texture._slot = std::make_shared<TextureSlot>());
    slot.device = weak_from_this();
    glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    if (dynamic_cast<const RenderTarget*>(&texture)) {
        // A target starts out clear, which the card does faster than an upload of empty pixels. It may be
        // sampled in the middle of drawing elsewhere, so what was bound is bound again.
        const Vec2i size = glm::clamp(texture.Size(), 1, _maxTextureSide);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        GLint drawing = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
        glGenFramebuffers(1, &slot.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.texture, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    } else {
        Picture picture = texture.Texture::ReadBack();
        picture = picture.Scaled(glm::clamp(picture.Size(), 1, _maxTextureSide));
        slot.opaque = std::ranges::all_of(picture.Pixels(), [](Rgba pixel) { return pixel.a == 255; });
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, Premultiplied(picture.Pixels()).data());
    }
    const Sampling sampling = texture._sampling;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling.reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampling.reduced ? kReductions : 0);
    if (sampling.reduced) glGenerateMipmap(GL_TEXTURE_2D);
    return slot;
}

void Device::BindTexture(Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, SlotOf(texture).texture);

    const Vec2i rows = std::exchange(texture._staleRows, {});
    if (rows.x >= rows.y || rows.y > texture._picture.Height()) return;
    const int width = texture.Width();
    const auto stale = texture._picture.Pixels().subspan(rows.x * width, (rows.y - rows.x) * width);
    texture._slot->opaque &= std::ranges::all_of(stale, [](Rgba pixel) { return pixel.a == 255; });
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, width, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(stale).data());
    if (texture._sampling.reduced) glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned Device::FramebufferOf(const RenderTarget& target) { return SlotOf(target).framebuffer; }

Picture Device::Read(const RenderTarget& target) {
    Picture picture(target.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    Unpremultiply(picture);
    return picture;
}

} // namespace engine::gpu
