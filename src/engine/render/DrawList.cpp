/*
 * Gathers quads and triangles into one vertex and one index array, cut into batches that each
 * cover a run of indices. Use and SetClip only change `_next`, the state for what comes later;
 * Extend compares it with the last batch when geometry is added, so a state that nothing is drawn
 * with leaves no batch.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _next = {};
}

void DrawList::Use(const Ptr<Texture>& texture, const Ptr<Material>& material) {
    if (_next.texture != texture) _next.texture = texture;
    // Plain materials all become null, so that different ones can share a batch.
    _next.material = material && !material->IsPlain() ? material : nullptr;
}

// Must run before the indices are appended, since a new batch starts at the present end of
// `_indices`. Only the last batch is compared, which keeps the drawing order: textures A, B, A
// make three batches.
void DrawList::Extend(int indexCount) {
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    if (!last || last->texture != _next.texture || last->material != _next.material ||
        last->clip != _next.clip) {
        _next.firstIndex = static_cast<int>(_indices.size());
        _batches.push_back(_next);
    }
    _batches.back().indexCount += indexCount;
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    Extend(6);
    // With 8 vertices already held, the quad's indices are 8, 9, 10, 10, 11, 8.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddQuad(const Mat4& placement, Rect area, Rect uv, Rgba color) {
    const auto corner = [&](Vec2 at) {
        return Vertex{placement * Vec4(area.Min() + area.Size() * at, 0, 1), uv.Min() + uv.Size() * at,
                      color};
    };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    // Leftover indices that make no whole triangle are dropped: of 8, 6 remain. Those are all
    // checked before anything is added, so a bad index leaves the list as it was.
    indices = indices.first(indices.size() - indices.size() % 3);
    if (indices.empty()) return;
    for (const int index : indices)
        if (index < 0 || index >= std::ssize(vertices)) detail::FailIndex(index, vertices.size());

    Extend(static_cast<int>(indices.size()));
    for (const int index : indices) _indices.push_back(static_cast<std::uint32_t>(_vertices.size() + index));
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

} // namespace engine
