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
    /// How many halvings of the picture the card's copy starts at: those finer are left out until a frame
    /// draws the picture large enough to show them.
    int halvings = 0;
};

/// All drawing through OpenGL. On the card every colour is multiplied by its alpha.
class Device : public std::enable_shared_from_this<Device> {
public:
    Device();
    /// Starts a headless context if there is none yet.
    static Device& Get();

    void Clear(const Surface& surface, Color color);
    void Draw(const Surface& surface, const DrawList& list, const Mat4& toClip);
    /// Stretches a texture over the whole surface.
    void Cover(const Surface& surface, const Ptr<Texture>& texture, const Ptr<Material>& material);
    void Copy(const Surface& from, const RenderTarget& to);
    Picture Read(const RenderTarget& target);
    /// The size of the largest copy of the picture that the card holds; nothing if it holds none.
    Vec2i HeldSize(const Texture& texture) const;
    /// Counts the frame, and lets go of pictures that have not been drawn for long.
    void StartFrame();

    int drawCalls = 0;

private:
    void Bind(const Surface& surface);
    void Prepare(const DrawList::Batch& batch, const Mat4& toClip, int halvings);
    /// Whether the batch covers what lies under it wholly, so that blending would only cost a read.
    bool IsOpaque(const DrawList& list, const DrawList::Batch& batch);
    Program& ProgramFor(const DrawList::Batch& batch);
    /// How many halvings of its picture the batch can do without, judged by the card's rule for choosing a
    /// reduced copy from how many texels one pixel of the surface spans, at the most enlarged of its
    /// triangles.
    int HalvingsDrawn(const DrawList& list, const DrawList::Batch& batch, const Mat4& toClip, Vec2i surface);
    /// `halvings` is how many of the finest copies the drawing can do without.
    void BindTexture(Texture& texture, int unit, int halvings = 0);
    const TextureSlot& SlotOf(const Texture& texture, int halvings = 0);
    unsigned FramebufferOf(const RenderTarget& target);
    /// Gives back the card's copy of each picture that no frame has drawn for more than that many frames. The
    /// texture keeps its pixels, or its file, to make it again.
    void ReleaseIdle(int frames);

    std::unordered_map<std::string, Program> _programs;
    Ptr<Texture> _white;
    int _maxTextureSide = 0;
    int _frame = 0;
    /// Of pictures, which can be made again; not of targets.
    std::vector<std::weak_ptr<TextureSlot>> _pictures;
};

} // namespace engine::gpu
