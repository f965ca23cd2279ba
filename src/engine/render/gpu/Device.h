#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gpu/Program.h"

namespace engine::gpu {

/// Where drawing goes: a target, or without one the window.
struct Surface {
    Ptr<RenderTarget> target;
    Vec2i size{};

    static Surface Of(const Ptr<RenderTarget>& target) { return {target, target->Size()}; }
};

/// A span of a picture's reduced copies, each half the size of the one before, by how many halvings of the
/// picture they are.
struct Halvings {
    int finest = 0;
    int coarsest = 0;

    bool Holds(Halvings other) const { return finest <= other.finest && other.coarsest <= coarsest; }
    Halvings With(Halvings other) const {
        return {std::min(finest, other.finest), std::max(coarsest, other.coarsest)};
    }
    bool operator==(const Halvings&) const = default;
};

/// A texture's place on the graphics card.
struct TextureSlot {
    ~TextureSlot();

    std::weak_ptr<Device> device;
    /// 0 once it has been let go, to be made again when it is next drawn.
    unsigned texture = 0;
    unsigned framebuffer = 0;
    /// Every pixel of the picture is solid.
    bool opaque = false;
    /// The last frame that drew it.
    int drawnIn = 0;
    /// Never let go for being unseen.
    bool kept = false;
    /// The copies held, as counts of halvings of the picture: those finer than `finest` are left out until a
    /// frame draws the picture large enough to show them, and those coarser than `coarsest` until one draws
    /// it small enough.
    Halvings halvings;
};

/// All drawing through OpenGL. On the card every colour is multiplied by its alpha.
class Device : public std::enable_shared_from_this<Device> {
public:
    Device();
    /// Starts a headless context if there is none yet.
    static Device& Get();
    /// None if no context has been started.
    static Device* IfOpen();

    void Clear(const Surface& surface, Color color);
    void Draw(const Surface& surface, const DrawList& list, const Mat4& toClip);
    /// Stretches a texture over the whole surface.
    void Cover(const Surface& surface, const Ptr<Texture>& texture, const Ptr<Material>& material);
    void Copy(const Surface& from, const RenderTarget& to);
    Picture Read(const RenderTarget& target);
    /// The size of the largest copy of the picture that the card holds; nothing if it holds none.
    Vec2i HeldSize(const Texture& texture) const;
    /// How many copies of the picture the card holds, each half the size of the one before.
    int HeldCopies(const Texture& texture) const;
    /// Counts the frame, and lets go of pictures that have not been drawn for long.
    void StartFrame();
    /// The next frame lets go of each picture that it has not drawn yet as soon as a new one comes, and the
    /// frame after it of every picture that it did not draw.
    void LetGoOfTheLastScreen() { _screenChange = _frame + 1; }

    /// Lets go of the pixels that workers decoded for batches left out, and not drawn since.
    void LetGoOfDecodedAside();

    int drawCalls = 0;
    /// While set, each drawing leaves out what would sample a picture whose file is not decoded yet, and has
    /// that decoded on a worker, for a frame to come.
    bool decodesAside = false;
    /// In the frame: the batches left out for pictures that were being decoded aside, and the pictures that
    /// were decoded here as they were drawn.
    int batchesLeftOut = 0;
    int picturesDecoded = 0;
    /// The pixels of the pictures handed over in this frame, copies made on the way aside.
    std::int64_t picturePixelsHanded = 0;

private:
    void Bind(const Surface& surface);
    void Prepare(const DrawList::Batch& batch, const Mat4& toClip, Halvings halvings);
    /// Whether the batch covers what lies under it wholly, so that blending would only cost a read.
    bool IsOpaque(const DrawList& list, const DrawList::Batch& batch);
    Program& ProgramFor(const DrawList::Batch& batch);
    /// The reduced copies of its picture that the batch samples, judged by the card's rule for choosing one
    /// from how many texels one pixel of the surface spans: the finest at the most enlarged of its triangles,
    /// the coarsest at the most reduced.
    Halvings HalvingsDrawn(const DrawList& list, const DrawList::Batch& batch, const Mat4& toClip,
                           Vec2i surface);
    /// `halvings` are the copies that the drawing samples; by default, all of them.
    void BindTexture(Texture& texture, int unit, std::optional<Halvings> halvings = {});
    const TextureSlot& SlotOf(const Texture& texture, Halvings halvings);
    /// Whether making the copies that a drawing samples takes the pixels of the texture's file.
    bool TakesItsFile(const Texture& texture, Halvings halvings) const;
    /// Whether the pictures that the batch samples are to hand; if not, those that are not are being decoded.
    bool HasItsPictures(const DrawList::Batch& batch, Halvings halvings);
    /// Gives the held copies coarser ones down to `coarsest`, made on the card from its finest copy, which
    /// measures `finestSize`. Leaves the new texture bound.
    void AddCoarserCopies(TextureSlot& slot, Vec2i finestSize, int coarsest);
    unsigned FramebufferOf(const RenderTarget& target);
    /// Gives back the card's copy of each picture that no frame has drawn for more than that many frames. The
    /// texture keeps its pixels, or its file, to make it again.
    void ReleaseIdle(int frames);

    struct Sampled {
        const Texture* texture;
        Halvings halvings;
    };

    std::unordered_map<std::string, Program> _programs;
    /// Kept between lists for its storage.
    std::vector<Sampled> _sampled;
    Ptr<Texture> _white;
    int _maxTextureSide = 0;
    int _frame = 0;
    /// The frame that shows a new screen.
    int _screenChange = -1;
    /// Of pictures, which can be made again; not of targets.
    std::vector<std::weak_ptr<TextureSlot>> _pictures;
    /// The pictures given to workers since they were last let go of.
    std::vector<Ptr<Texture>> _aside;
    /// The pixels of those that this frame has handed to the card.
    int _handedOverAside = 0;
};

} // namespace engine::gpu
