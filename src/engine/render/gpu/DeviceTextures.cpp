#include "engine/render/gpu/Device.h"

#include <epoxy/gl.h>

namespace engine::gpu {
namespace {

/// Atlases leave enough room around a sprite for this many halvings.
constexpr int kReductions = 2;
/// A picture that was not drawn in this frame or the last gives way to a new one: what one screen showed is
/// let go as the next is drawn. Anything else goes after about ten seconds unseen.
constexpr int kIdleBeforeANewPicture = 1;
constexpr int kLongIdle = 600;

/// Rows are multiplied by their alpha and handed over a band of about this many pixels at a time, so that no
/// copy of a whole picture is made on the way.
constexpr int kBandPixels = 64 << 10;

void Premultiply(std::span<Rgba> pixels) {
    for (Rgba& pixel : pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
}

/// Into the bound texture's largest copy, from row `firstRow` up. Whether every pixel was solid.
bool UploadRows(std::span<const Rgba> pixels, int width, int firstRow) {
    const int rows = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    const int bandRows = std::max(kBandPixels / std::max(width, 1), 1);
    std::vector<Rgba> band;
    bool opaque = true;
    for (int row = 0; row < rows; row += bandRows) {
        const int count = std::min(bandRows, rows - row);
        const auto source =
            pixels.subspan(static_cast<std::size_t>(row) * width, static_cast<std::size_t>(count) * width);
        opaque &= std::ranges::all_of(source, [](Rgba pixel) { return pixel.a == 255; });
        band.assign(source.begin(), source.end());
        Premultiply(band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow + row, width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
    return opaque;
}

/// Storage of a fixed size, with room for as many reduced copies as are asked and fit, and no more: left to
/// guess, a driver may keep room for every halving, or for the largest copy twice.
void Allocate(Vec2i size, bool reduced) {
    int levels = 1;
    while (reduced && levels <= kReductions && std::max(size.x, size.y) >> levels > 0) ++levels;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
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
    if (texture._slot && texture._slot->texture && !texture._slot->device.expired()) return *texture._slot;

    const bool isTarget = dynamic_cast<const RenderTarget*>(&texture);
    if (!isTarget) ReleaseIdle(kIdleBeforeANewPicture);
    TextureSlot& slot = *(texture._slot = std::make_shared<TextureSlot>());
    slot.device = weak_from_this();
    slot.drawnIn = _frame;
    if (!isTarget) _pictures.push_back(texture._slot);
    glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    if (isTarget) {
        // A target starts out clear, which the card does faster than an upload of empty pixels. It may be
        // sampled in the middle of drawing elsewhere, so what was bound is bound again.
        Allocate(glm::clamp(texture.Size(), 1, _maxTextureSide), false);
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
        // A picture of its own is read where it lies; one kept as a file is decoded once, and dropped after.
        std::optional<Picture> decoded;
        if (!texture._png.empty()) decoded = Picture::Decode(texture._png);
        const Picture* picture = decoded ? &*decoded : &texture._picture;
        const Vec2i fits = glm::clamp(picture->Size(), 1, _maxTextureSide);
        if (fits != picture->Size()) picture = &decoded.emplace(picture->Scaled(fits));
        Allocate(picture->Size(), texture._sampling.reduced);
        slot.opaque = UploadRows(picture->Pixels(), picture->Width(), 0);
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
    texture._slot->drawnIn = _frame;

    const Vec2i rows = std::exchange(texture._staleRows, {});
    if (rows.x >= rows.y || rows.y > texture._picture.Height()) return;
    const int width = texture.Width();
    const auto stale = texture._picture.Pixels().subspan(rows.x * width, (rows.y - rows.x) * width);
    texture._slot->opaque &= UploadRows(stale, width, rows.x);
    if (texture._sampling.reduced) glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned Device::FramebufferOf(const RenderTarget& target) { return SlotOf(target).framebuffer; }

void Device::StartFrame() {
    ++_frame;
    ReleaseIdle(kLongIdle);
}

void Device::ReleaseIdle(int frames) {
    std::erase_if(_pictures, [&](const std::weak_ptr<TextureSlot>& held) {
        const std::shared_ptr<TextureSlot> slot = held.lock();
        if (!slot || !slot->texture) return true;
        if (_frame - slot->drawnIn <= frames) return false;
        glDeleteTextures(1, &slot->texture);
        slot->texture = 0;
        return true;
    });
}

Picture Device::Read(const RenderTarget& target) {
    Picture picture(target.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    Unpremultiply(picture);
    return picture;
}

} // namespace engine::gpu
