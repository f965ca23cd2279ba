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
    unsigned texture = 0;
    unsigned framebuffer = 0;
    /// Every pixel of the picture is solid.
    bool opaque = false;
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

    int drawCalls = 0;

private:
    void Bind(const Surface& surface);
    void Prepare(const DrawList::Batch& batch, const Mat4& toClip);
    /// Whether the batch covers what lies under it wholly, so that blending would only cost a read.
    bool IsOpaque(const DrawList& list, const DrawList::Batch& batch);
    Program& ProgramFor(const DrawList::Batch& batch);
    void BindTexture(Texture& texture, int unit);
    const TextureSlot& SlotOf(const Texture& texture);
    unsigned FramebufferOf(const RenderTarget& target);

    std::unordered_map<std::string, Program> _programs;
    Ptr<Texture> _white;
    int _maxTextureSide = 0;
};

} // namespace engine::gpu
