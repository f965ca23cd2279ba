#pragma once

#include "engine/render/Material.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Rgba color;
};

/// Triangles in drawing order, gathered into as few batches as their textures, materials and clips allow.
class DrawList {
public:
    struct Batch {
        Ptr<Texture> texture;
        Ptr<Material> material;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Keeps its memory for the next frame.
    void Clear();
    /// For what is added from now on. No texture is plain white. Of the material only the shader, its
    /// properties and the blending count: its colour and picture are the caller's to apply.
    void Use(const Ptr<Texture>& texture, const Ptr<Material>& material = {});
    /// In pixels from the lower left corner.
    void SetClip(std::optional<Rect> clip) { _next.clip = clip; }

    /// The corners in order around the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(const Mat4& placement, Rect area, Rect uv, Rgba color);
    /// Throws for an index outside `vertices`.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices);

    bool IsEmpty() const { return _batches.empty(); }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    void Extend(int indexCount);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    Batch _next;
};

} // namespace engine
