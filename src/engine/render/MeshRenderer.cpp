/*
 * Turns a mesh, a placement and a material into triangles on a draw list. Bounds and drawing both
 * go through GetMesh, which makes a missing mesh on first use. AppendMesh then cuts the triangles
 * into runs by section and picks a picture for each.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("sprite", &MeshRenderer::_sprite).Field("mesh", &MeshRenderer::_mesh);
}

const Ptr<Mesh>& MeshRenderer::GetMesh() const {
    // After SetMesh with null, the next call makes a mesh here again.
    if (!_mesh) _mesh = _sprite ? Mesh::Of(_sprite) : Mesh::Quad();
    return _mesh;
}

void MeshRenderer::SetMesh(Ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    BoundsChanged();
}

Bounds MeshRenderer::WorldBounds() const {
    return GetMesh()->LocalBounds().Transformed(Owner()->LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    AppendMesh(list, *GetMesh(), Placement(), SharedMaterial(), Tint());
}

void AppendMesh(DrawList& list, const Mesh& mesh, const Mat4& placement, const Ptr<Material>& material,
                Color tint) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto append = [&](const Ptr<Sprite>& ownSprite, std::span<const int> triangles) {
        if (triangles.empty()) return;
        // With just a texture in the material this is null, so the region is the full picture and
        // the material's texture is used.
        const Ptr<Sprite>& sprite = material->sprite || material->texture ? material->sprite : ownSprite;
        const Rect region = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
        const auto [first, last] = std::ranges::minmax(triangles);
        vertices.clear();
        // Copies just the vertices between the lowest and highest index: a run over 4 to 7 copies
        // four, and its indices become 0 to 3.
        for (int index = first; index <= last; ++index) {
            const Vec2 uv = mesh.uvs.HasIndex(index) ? mesh.uvs[index] : Vec2();
            vertices.push_back(
                {placement * Vec4(mesh.vertices[index], 1),
                 region.Min() + region.Size() * (uv * material->textureScale + material->textureOffset),
                 Rgba::From(mesh.colors.HasIndex(index) ? mesh.colors[index] * tint : tint)});
        }
        indices.clear();
        for (const int index : triangles) indices.push_back(index - first);
        list.Use(sprite ? sprite->texture : material->texture, material);
        list.AddTriangles(vertices, indices);
    };

    std::span<const int> rest = mesh.triangles;
    for (const Mesh::Section& section : mesh.sections) {
        const std::size_t count = std::min<std::size_t>(section.indexCount, rest.size());
        append(section.sprite, rest.first(count));
        rest = rest.subspan(count);
    }
    // Indices past the last section have no sprite of their own; a mesh without sections is drawn
    // wholly by this call.
    append({}, rest);
}

} // namespace engine
