#include "engine/render/gpu/Device.h"

#include "engine/render/Graphics.h"

#include <epoxy/gl.h>

namespace engine::gpu {
namespace {

/// Atlases leave enough room around a sprite for this many halvings.
constexpr int kReductions = 2;
constexpr Halvings kEveryCopy{0, kReductions};
/// A picture that was not drawn in this frame or the last gives way to a new one: what one screen showed is
/// let go as the next is drawn. Anything else goes after about ten seconds unseen, but for art kept ready.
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

/// Into a copy of the bound texture, its largest by default, from row `firstRow` up. Whether every pixel was
/// solid.
bool UploadRows(std::span<const Rgba> pixels, int width, int firstRow, bool premultiplied = false,
                int level = 0) {
    const int rows = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    const int bandRows = std::max(kBandPixels / std::max(width, 1), 1);
    std::vector<Rgba> band;
    bool opaque = true;
    for (int row = 0; row < rows; row += bandRows) {
        const int count = std::min(bandRows, rows - row);
        const auto source =
            pixels.subspan(static_cast<std::size_t>(row) * width, static_cast<std::size_t>(count) * width);
        opaque &= std::ranges::all_of(source, [](Rgba pixel) { return pixel.a == 255; });
        const Rgba* rows = source.data();
        if (!premultiplied) {
            band.assign(source.begin(), source.end());
            Premultiply(band);
            rows = band.data();
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow + row, width, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows);
    }
    return opaque;
}

/// Storage of a fixed size, with room for as many reduced copies as are asked and fit, and no more: left to
/// guess, a driver may keep room for every halving, or for the largest copy twice.
int Allocate(Vec2i size, int reductions) {
    int levels = 1;
    while (levels <= reductions && std::max(size.x, size.y) >> levels > 0) ++levels;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    return levels;
}

/// Each pixel the mean of four, as the card makes its own reduced copies; of colours multiplied by alpha. A
/// backdrop's first copies are millions of pixels, made in the frame that hands it over, so rows are walked
/// as they lie.
Picture Halved(const Picture& picture) {
    Picture half(glm::max(picture.Size() / 2, 1));
    const int width = picture.Width(), right = width - 1, top = picture.Height() - 1;
    const Rgba* const from = picture.Pixels().data();
    Rgba* to = half.Pixels().data();
    for (int y = 0; y < half.Height(); ++y) {
        const Rgba* const lower = from + static_cast<std::ptrdiff_t>(2 * y) * width;
        const Rgba* const upper = from + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, top)) * width;
        for (int x = 0; x < half.Width(); ++x, ++to) {
            const int left = 2 * x, next = std::min(2 * x + 1, right);
            const auto mean = [&](std::uint8_t Rgba::* channel) {
                return static_cast<std::uint8_t>((lower[left].*channel + lower[next].*channel +
                                                  upper[left].*channel + upper[next].*channel + 2) /
                                                 4);
            };
            *to = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

/// For the bound texture, which holds the copies of the picture from `halvings.finest` on.
void Describe(const Sampling& sampling, Halvings halvings) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling.reduced ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, halvings.coarsest - halvings.finest);
}

/// Storage for the picture, of colours already multiplied by alpha, and its reduced copies, which are made
/// here: the card's own way to make them first builds a program for it, which takes a tenth of a second.
/// Whether every pixel was solid.
bool UploadWithCopies(Picture picture, int reductions) {
    const int levels = Allocate(picture.Size(), reductions);
    const bool opaque = UploadRows(picture.Pixels(), picture.Width(), 0, true);
    for (int level = 1; level < levels; ++level) {
        picture = Halved(picture);
        UploadRows(picture.Pixels(), picture.Width(), 0, true, level);
    }
    return opaque;
}

/// The software driver holds on to every texture that a batch of its commands drew with until it takes that
/// batch's place for new commands, and it takes the lowest place whose commands are done. A texture deleted
/// while the frame's commands still read it, flushed and left running, pushes what comes next into a place
/// that may not be taken again for the rest of the run, with all that it drew. Finished at once, the next
/// commands take the same place, and the texture's storage is given back.
void FinishDeleted() { glFinish(); }

/// Slack in the count of halvings, so that rounding never leaves out a copy that the card would pick.
constexpr float kHalvingSlack = 0.02f;

/// Pictures decoded aside at once; each may take a few threads of its own.
constexpr int kDecodedAsideAtOnce = 4;
constexpr int kHandedOverAside = Graphics::kPicturePixelsAFrame;

/// The copies that a drawing of those copies makes of a picture, which keeps reduced copies or not.
Halvings CopiesMade(bool reduced, Halvings needed) {
    needed.finest = std::clamp(needed.finest, 0, kReductions);
    needed.coarsest = std::clamp(needed.coarsest, needed.finest, kReductions);
    return reduced ? needed : Halvings{};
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

const TextureSlot& Device::SlotOf(const Texture& texture, Halvings needed) {
    needed = CopiesMade(texture._sampling.reduced, needed);
    if (texture._slot && texture._slot->texture && !texture._slot->device.expired()) {
        TextureSlot& held = *texture._slot;
        if (held.halvings.Holds(needed)) return held;
        if (held.halvings.finest <= needed.finest) {
            // Drawn smaller than before: the card reduces its finest copy, with no need of the file.
            AddCoarserCopies(held, HeldSize(texture), needed.coarsest);
            Describe(texture._sampling, held.halvings);
            return held;
        }
        // Drawn larger than its copies show: made again with the finer copies as well.
        needed = needed.With(held.halvings);
        glDeleteTextures(1, &texture._slot->texture);
        FinishDeleted();
        texture._slot->texture = 0;
    }

    const bool isTarget = dynamic_cast<const RenderTarget*>(&texture);
    if (!isTarget) ReleaseIdle(_frame == _screenChange ? 0 : kIdleBeforeANewPicture);
    TextureSlot& slot = *(texture._slot = std::make_shared<TextureSlot>());
    slot.device = weak_from_this();
    slot.drawnIn = _frame;
    slot.kept = texture.IsKeptReady();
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
        if (texture.IsKeptAsAFile()) {
            if (!texture.IsBeingDecodedAside()) ++picturesDecoded;
            decoded = texture.DecodeFile();
        }
        const Picture* picture = decoded ? &*decoded : &texture._picture;
        const Vec2i fits = glm::clamp(picture->Size(), 1, _maxTextureSide);
        picturePixelsHanded += std::int64_t{fits.x} * fits.y;
        if (fits != picture->Size()) picture = &decoded.emplace(picture->Scaled(fits));
        slot.halvings = needed;
        const int reductions = needed.coarsest - needed.finest;
        if (needed.finest == 0 && reductions == 0) {
            Allocate(picture->Size(), 0);
            slot.opaque = UploadRows(picture->Pixels(), picture->Width(), 0);
        } else {
            // The finer copies are made on the way, as the card would make them, and left behind.
            // Not as one expression: the two kinds of operand would make the decoded picture a copy.
            Picture half;
            if (decoded)
                half = std::move(*decoded);
            else
                half = *picture;
            Premultiply(half.Pixels());
            for (int i = 0; i < needed.finest; ++i) half = Halved(half);
            slot.opaque = UploadWithCopies(std::move(half), reductions);
        }
    }
    Describe(texture._sampling, slot.halvings);
    return slot;
}

bool Device::TakesItsFile(const Texture& texture, Halvings needed) const {
    if (!texture.IsKeptAsAFile()) return false;
    const TextureSlot* held = texture._slot.get();
    // A held copy serves, or is reduced on the card, unless the drawing needs finer ones.
    return !held || !held->texture || held->device.expired() ||
           held->halvings.finest > CopiesMade(texture._sampling.reduced, needed).finest;
}

bool Device::HasItsPictures(const DrawList::Batch& batch, Halvings halvings) {
    bool toHand = true;
    const auto ask = [&](const Ptr<Texture>& texture, Halvings needed) {
        // Art kept ready is drawn in any case, from a worker's pixels if they are on their way.
        if (!texture || texture->IsKeptReady() || !TakesItsFile(*texture, needed)) return;
        // Pixels decoded already are handed over a share a frame.
        if (texture->IsDecodedAside() && _handedOverAside < kHandedOverAside) {
            _handedOverAside += texture->Width() * texture->Height();
            return;
        }
        toHand = false;
        const auto underWay = [](const Ptr<Texture>& given) {
            return given->IsBeingDecodedAside() && !given->IsDecodedAside();
        };
        if (texture->IsBeingDecodedAside() || std::ranges::count_if(_aside, underWay) >= kDecodedAsideAtOnce)
            return;
        texture->DecodeAside();
        _aside.push_back(texture);
    };
    ask(batch.texture, halvings);
    if (batch.material)
        for (const auto& [name, texture] : batch.material->textures) ask(texture, kEveryCopy);
    return toHand;
}

void Device::LetGoOfDecodedAside() {
    for (const Ptr<Texture>& texture : _aside) texture->DropDecodedAside();
    _aside.clear();
}

void Device::AddCoarserCopies(TextureSlot& slot, Vec2i finestSize, int coarsest) {
    // Its finest copy is read back, already multiplied by alpha.
    Picture finest(finestSize);
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint from = 0, fresh = 0;
    glGenFramebuffers(1, &from);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.texture, 0);
    glReadPixels(0, 0, finestSize.x, finestSize.y, GL_RGBA, GL_UNSIGNED_BYTE, finest.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &from);
    glGenTextures(1, &fresh);
    glBindTexture(GL_TEXTURE_2D, fresh);
    UploadWithCopies(std::move(finest), coarsest - slot.halvings.finest);
    glDeleteTextures(1, &slot.texture);
    FinishDeleted();
    slot.texture = fresh;
    slot.halvings.coarsest = coarsest;
}

void Device::BindTexture(Texture& texture, int unit, std::optional<Halvings> halvings) {
    // Rows changed under a copy that starts reduced are not patched in: the whole is made again, in full.
    Halvings needed = halvings.value_or(kEveryCopy);
    if (texture._staleRows.x < texture._staleRows.y) needed.finest = 0;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, SlotOf(texture, needed).texture);
    texture._slot->drawnIn = _frame;

    const Vec2i rows = std::exchange(texture._staleRows, {});
    if (rows.x >= rows.y || rows.y > texture._picture.Height()) return;
    const int width = texture.Width();
    const auto stale = texture._picture.Pixels().subspan(rows.x * width, (rows.y - rows.x) * width);
    texture._slot->opaque &= UploadRows(stale, width, rows.x);
    if (texture._slot->halvings.coarsest > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

Halvings Device::HalvingsDrawn(const DrawList& list, const DrawList::Batch& batch, const Mat4& toClip,
                               Vec2i surface) {
    // What a program of its own does with the coordinates is not known here, so its picture is given whole.
    if (!batch.texture || !batch.texture->_sampling.reduced ||
        (batch.material && batch.material->HasOwnProgram()))
        return kEveryCopy;
    const TextureSlot* held = batch.texture->_slot.get();
    const bool isHeld = held && held->texture && !held->device.expired();
    if (isHeld && held->halvings == kEveryCopy) return kEveryCopy;

    const Vec2 texels(batch.texture->Size());
    const Vec2 pixels = Vec2(surface) / 2.0f;
    float finest = std::numeric_limits<float>::max(), coarsest = 0;
    const auto indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<Vec2, 3> at, uv;
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = list.Vertices()[indices[i + corner]];
            const Vec4 clip = toClip * Vec4(vertex.position, 1);
            // Seen in depth, a triangle's texels per pixel vary across it: no copy can be left out.
            if (std::abs(clip.w - 1) > 1e-4f) return kEveryCopy;
            at[corner] = Vec2(clip) * pixels;
            uv[corner] = vertex.uv * texels;
        }
        const glm::mat2 across(at[1] - at[0], at[2] - at[0]);
        if (std::abs(glm::determinant(across)) < 1e-6f) continue;
        // Texels per pixel along the surface's two axes. The card picks its copy by the larger of the two,
        // and may count each no lower than its largest single step, or as high as its steps along both of the
        // picture's axes together, so both bounds are kept to.
        const glm::mat2 perPixel = glm::mat2(uv[1] - uv[0], uv[2] - uv[0]) * glm::inverse(across);
        const Vec2 steps = glm::max(glm::abs(perPixel[0]), glm::abs(perPixel[1]));
        finest = std::min(finest, std::max(steps.x, steps.y));
        const auto together = [](Vec2 step) { return std::abs(step.x) + std::abs(step.y); };
        coarsest = std::max({coarsest, together(perPixel[0]), together(perPixel[1])});
        if (finest < 2 && coarsest >= 1 << kReductions) return kEveryCopy;
    }
    if (finest == std::numeric_limits<float>::max())
        return isHeld ? held->halvings : Halvings{kReductions, kReductions};
    const auto halvingsAt = [](float texelsPerPixel, float slack) {
        return std::clamp(static_cast<int>(std::floor(std::log2(texelsPerPixel) + slack)), 0, kReductions);
    };
    return {halvingsAt(finest, -kHalvingSlack), halvingsAt(coarsest, kHalvingSlack)};
}

Vec2i Device::HeldSize(const Texture& texture) const {
    const TextureSlot* slot = texture._slot.get();
    if (!slot || !slot->texture || slot->device.expired()) return {};
    return glm::max(glm::clamp(texture.Size(), 1, _maxTextureSide) >> slot->halvings.finest, 1);
}

int Device::HeldCopies(const Texture& texture) const {
    const TextureSlot* slot = texture._slot.get();
    if (!slot || !slot->texture || slot->device.expired()) return 0;
    return slot->halvings.coarsest - slot->halvings.finest + 1;
}

unsigned Device::FramebufferOf(const RenderTarget& target) { return SlotOf(target, {}).framebuffer; }

void Device::StartFrame() {
    ++_frame;
    batchesLeftOut = 0;
    picturesDecoded = 0;
    picturePixelsHanded = 0;
    _handedOverAside = 0;
    ReleaseIdle(_frame == _screenChange + 1 ? 1 : kLongIdle);
}

void Device::ReleaseIdle(int frames) {
    std::erase_if(_pictures, [&](const std::weak_ptr<TextureSlot>& held) {
        const std::shared_ptr<TextureSlot> slot = held.lock();
        if (!slot || !slot->texture) return true;
        if (slot->kept || _frame - slot->drawnIn <= frames) return false;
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
